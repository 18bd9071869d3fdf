#pragma once

// The process's local time zone as the C library reads it.
class LocalTimeZone
{
public:
    // Without TZ the C library reads /etc/localtime again on every local-time conversion, which
    // makes views with many repeat dates several times slower; naming the file once avoids that.
    // Call before any thread starts; a TZ that is set already is kept.
    static void nameSystemFile();
};
