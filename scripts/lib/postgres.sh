#!/usr/bin/env bash
# Throwaway PostgreSQL cluster on loopback for the tests. Source this file, call pg_start, and
# the cluster stops when the shell exits (trap). Exports PLUMDECK_PG_HOST/PORT/DB/USER/PASSWORD.
pg_bin() {
    local dir
    dir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    [[ -n "$dir" ]] || { echo "PostgreSQL is not installed" >&2; return 1; }
    echo "$dir"
}

pg_start() {
    local bin port pw runas=()
    bin=$(pg_bin) || return 1
    PG_TMP=$(mktemp -d /tmp/plumdeck-pg-XXXXXX)
    if [[ $(id -u) -eq 0 ]]; then
        chown postgres: "$PG_TMP"
        runas=(runuser -u postgres --)
    fi
    chmod 700 "$PG_TMP"
    port=$(( 20000 + RANDOM % 20000 ))
    pw="pd$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')"
    printf '%s\n' "$pw" > "$PG_TMP/pw.boot"
    chmod 644 "$PG_TMP/pw.boot"
    "${runas[@]}" "$bin/initdb" -D "$PG_TMP/data" -U postgres -E UTF8 --locale=C.UTF-8 \
        --auth-local=trust --auth-host=scram-sha-256 --pwfile="$PG_TMP/pw.boot" >"$PG_TMP/initdb.log" 2>&1 \
        || { cat "$PG_TMP/initdb.log" >&2; return 1; }
    rm -f "$PG_TMP/pw.boot"
    "${runas[@]}" "$bin/pg_ctl" -D "$PG_TMP/data" -l "$PG_TMP/log" -w start \
        -o "-c listen_addresses=127.0.0.1 -p $port -k $PG_TMP -c fsync=off" >/dev/null \
        || { cat "$PG_TMP/log" >&2; return 1; }
    trap pg_stop EXIT
    "${runas[@]}" psql -h "$PG_TMP" -p "$port" -U postgres -d postgres -v ON_ERROR_STOP=1 -q \
        -c "create role plumdeck login createdb password '$pw'" \
        -c "create database plumdeck owner plumdeck" >/dev/null
    export PLUMDECK_PG_HOST=127.0.0.1 PLUMDECK_PG_PORT=$port PLUMDECK_PG_DB=plumdeck
    export PLUMDECK_PG_USER=plumdeck PLUMDECK_PG_PASSWORD=$pw
    echo "PostgreSQL test server on 127.0.0.1:$port"
}

pg_stop() {
    [[ -n "${PG_TMP:-}" && -d "$PG_TMP/data" ]] || return 0
    local bin runas=()
    bin=$(pg_bin) || return 0
    [[ $(id -u) -eq 0 ]] && runas=(runuser -u postgres --)
    "${runas[@]}" "$bin/pg_ctl" -D "$PG_TMP/data" -m fast -w stop >/dev/null 2>&1 || true
    rm -rf "$PG_TMP"
    PG_TMP=""
}
