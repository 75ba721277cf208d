# Sourced by the archive's tests: start_postgres FOLDER starts a throwaway PostgreSQL cluster in
# FOLDER, reached only through a Unix socket there, and sets postgres_url; the cluster stops when
# the test ends. The server refuses to run as root, so under root it runs as nobody.
postgres_bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"

as_cluster_owner() {
  if [ "$(id -u)" -eq 0 ]; then setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"; else "$@"; fi
}

stop_postgres() {
  [ -n "${postgres_data:-}" ] && as_cluster_owner "$postgres_bin/pg_ctl" -D "$postgres_data" -m immediate stop > /dev/null 2>&1
  postgres_data=""
}

start_postgres() {
  local folder="$1"
  if [ ! -x "$postgres_bin/initdb" ]; then
    echo "FAILED: no PostgreSQL server (scripts/install-deps.sh installs it)"
    return 1
  fi
  mkdir -p "$folder"
  chmod 755 "$(dirname "$folder")"
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$folder"
  postgres_data="$folder/data"
  # A test cluster of its own: only its owner's socket, in a folder nobody else can enter.
  as_cluster_owner "$postgres_bin/initdb" -D "$postgres_data" -U orvo --auth=trust -E UTF8 --no-locale \
    > "$folder/initdb.log" 2>&1 || { echo "FAILED: initdb: $(tail -3 "$folder/initdb.log")"; return 1; }
  as_cluster_owner "$postgres_bin/pg_ctl" -D "$postgres_data" -l "$folder/server.log" -w -t 60 \
    -o "-k $folder -c listen_addresses= -c fsync=off -c max_connections=40" start > /dev/null 2>&1 ||
    { echo "FAILED: pg_ctl start: $(tail -3 "$folder/server.log")"; return 1; }
  postgres_url="postgresql:///postgres?host=$folder&user=orvo"
}
