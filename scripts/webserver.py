#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The small web server of web.sh: serves FOLDER on the loopback addresses, 127.0.0.1 and ::1
# alike (a browser may take "localhost" for either), and names the addresses that answer.
#     webserver.py PORT FOLDER
# A port taken on either address ends it with status 1 and says so; a machine without IPv6
# is served on 127.0.0.1 alone, and the announcement says that too.
import errno
import functools
import http.server
import socket
import sys
import threading
import urllib.request


class Server6(http.server.ThreadingHTTPServer):
    address_family = socket.AF_INET6

    def server_bind(self):
        # ::1 only, never the IPv4 addresses through a mapped socket.
        self.socket.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 1)
        super().server_bind()


class Bearbeiter(http.server.SimpleHTTPRequestHandler):
    # The server's own check of its addresses is not logged.
    leise = True

    def log_message(self, *argumente):
        if not Bearbeiter.leise:
            super().log_message(*argumente)


def antwortet(url):
    try:
        urllib.request.urlopen(url, timeout=2).close()
        return True
    except OSError:
        return False


def main():
    if len(sys.argv) != 3:
        print("Aufruf: webserver.py PORT ORDNER", file=sys.stderr)
        return 2
    port, ordner = int(sys.argv[1]), sys.argv[2]
    bearbeiter = functools.partial(Bearbeiter, directory=ordner)
    server, adressen = [], []
    for art, wirt, url in ((http.server.ThreadingHTTPServer, "127.0.0.1", "http://127.0.0.1:%d/"),
                           (Server6, "::1", "http://[::1]:%d/")):
        try:
            server.append(art((wirt, port), bearbeiter))
            adressen.append(url % port)
        except OSError as fehler:
            if fehler.errno == errno.EADDRINUSE:
                print(f"Port {port} ist belegt (auf {wirt}). "
                      f"Ein anderer Port: SUDKO_PORT={port + 1 if port < 65535 else 8001} ./scripts/web.sh",
                      file=sys.stderr)
                return 1
            if wirt == "127.0.0.1":
                print(f"Der Webserver ist nicht gestartet: {fehler}", file=sys.stderr)
                return 1
            # No IPv6 on this machine: 127.0.0.1 alone.
    for s in server:
        threading.Thread(target=s.serve_forever, daemon=True).start()
    antworten = [a for a in adressen if antwortet(a)]
    if not antworten:
        print("Der Webserver antwortet auf keiner Adresse.", file=sys.stderr)
        return 1
    # localhost answers when both loopback addresses do, whichever of them the browser takes.
    name = f"http://localhost:{port}/" if len(antworten) == 2 else antworten[0]
    print(f"SUDKO! läuft auf {name} (antwortet auf {' und '.join(antworten)}; "
          "Beenden mit Strg+C)", flush=True)
    Bearbeiter.leise = False
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
