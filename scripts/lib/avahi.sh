#!/usr/bin/env bash
# Throwaway DNS-SD daemon for the tests: a private message bus and an mDNS daemon in a temp folder.
# Source this file and call avahi_start; call avahi_stop when done (e.g. from the caller's EXIT
# trap). On success it exports PLUMDECK_AVAHI=1 and DBUS_SYSTEM_BUS_ADDRESS (the DNS-SD library
# finds the daemon through that bus). Any failure only warns: the tests that need the daemon skip.
#
# Where the system allows it, the daemon runs in its own network and mount namespaces (loopback
# only, its own runtime folder), so parallel runs neither see each other's services nor fight
# over the daemon's pid file, and nothing is announced on the real network.

_avahi_warn() { echo "warning: no DNS-SD test daemon: $*" >&2; }

avahi_start() {
    local tool
    for tool in dbus-daemon avahi-daemon; do
        command -v "$tool" >/dev/null 2>&1 || { _avahi_warn "$tool is not installed"; return 0; }
    done
    AVAHI_TMP=$(mktemp -d /tmp/plumdeck-avahi-XXXXXX) || { _avahi_warn "no temp folder"; return 0; }
    mkdir -p "$AVAHI_TMP/run"
    cat > "$AVAHI_TMP/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$AVAHI_TMP/bus</listen>
  <pidfile>$AVAHI_TMP/bus.pid</pidfile>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
EOF
    cat > "$AVAHI_TMP/avahi.conf" <<EOF
[server]
use-ipv4=yes
use-ipv6=no
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
EOF
    local address
    address=$(dbus-daemon --config-file="$AVAHI_TMP/bus.conf" --fork --print-address 2>"$AVAHI_TMP/bus.log") \
        || { _avahi_warn "the message bus did not start: $(cat "$AVAHI_TMP/bus.log")"; avahi_stop; return 0; }

    local daemon=(avahi-daemon -f "$AVAHI_TMP/avahi.conf" --no-chroot --no-drop-root --no-rlimits --no-proc-title)
    if command -v ip >/dev/null 2>&1 && unshare -m -n --propagation private true 2>/dev/null; then
        # shellcheck disable=SC2016 # expanded by the inner shell
        DBUS_SYSTEM_BUS_ADDRESS=$address unshare -m -n --propagation private sh -c \
            'ip link set lo up && mkdir -p /run/avahi-daemon && mount --bind "$1" /run/avahi-daemon || exit 1
             shift; exec "$@"' sh "$AVAHI_TMP/run" "${daemon[@]}" >"$AVAHI_TMP/avahi.log" 2>&1 &
    else
        DBUS_SYSTEM_BUS_ADDRESS=$address "${daemon[@]}" >"$AVAHI_TMP/avahi.log" 2>&1 &
    fi
    AVAHI_PID=$!

    # Ready once the daemon owns its name on the bus.
    for _ in $(seq 100); do
        grep -q "Server startup complete" "$AVAHI_TMP/avahi.log" 2>/dev/null && break
        kill -0 "$AVAHI_PID" 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -q "Server startup complete" "$AVAHI_TMP/avahi.log" 2>/dev/null; then
        _avahi_warn "the daemon did not start: $(tail -n 3 "$AVAHI_TMP/avahi.log")"
        avahi_stop
        return 0
    fi
    AVAHI_ADDRESS=$address
    export DBUS_SYSTEM_BUS_ADDRESS=$address PLUMDECK_AVAHI=1
    echo "DNS-SD test daemon on $address"
}

avahi_stop() {
    [[ -n "${AVAHI_TMP:-}" && -d "$AVAHI_TMP" ]] || return 0
    if [[ -n "${AVAHI_PID:-}" ]]; then
        kill "$AVAHI_PID" 2>/dev/null || true
        wait "$AVAHI_PID" 2>/dev/null || true
        AVAHI_PID=""
    fi
    if [[ -s "$AVAHI_TMP/bus.pid" ]]; then kill "$(cat "$AVAHI_TMP/bus.pid")" 2>/dev/null || true; fi
    rm -rf "$AVAHI_TMP"
    AVAHI_TMP=""
    unset PLUMDECK_AVAHI
    if [[ -n "${AVAHI_ADDRESS:-}" && "${DBUS_SYSTEM_BUS_ADDRESS:-}" == "$AVAHI_ADDRESS" ]]; then
        unset DBUS_SYSTEM_BUS_ADDRESS
    fi
    AVAHI_ADDRESS=""
    return 0
}
