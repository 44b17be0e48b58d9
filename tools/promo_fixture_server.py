#!/usr/bin/env python3
"""A local stand-in of the promotion web service for development runs.

Serves the fixture answers of tests/fixtures/promo on 127.0.0.1 (whatever the query), with
"{origin}" in them replaced by this server's own address, and the fixture icons under /icons/.
Run it, then start the game with --promo-server http://127.0.0.1:PORT.
"""
import argparse
import http.server
import pathlib
import threading

FIXTURES = pathlib.Path(__file__).resolve().parent.parent / "tests" / "fixtures" / "promo"
ANSWERS = {
    "/cpv2/config": "cpv2_config.json",
    "/cpv2/svip": "cpv2_svip.json",
    "/loadingcp/config": "loadingcp_config.json",
    "/appinfo/getVantorInfo/": "getVantorInfo.json",
}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path in ANSWERS:
            origin = f"http://{self.server.server_address[0]}:{self.server.server_address[1]}"
            text = (FIXTURES / ANSWERS[path]).read_text(encoding="utf-8").replace("{origin}", origin)
            self.reply(200, text.encode("utf-8"), "application/json")
            return
        icon = FIXTURES / "icons" / pathlib.PurePosixPath(path).name
        if path.startswith("/icons/") and icon.is_file():
            self.reply(200, icon.read_bytes(), "image/png")
            return
        self.reply(404, b"not here", "text/plain")

    def reply(self, status, body, kind):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8765, help="0: any free port")
    parser.add_argument("--port-file", help="write the port here once listening (for scripts)")
    parser.add_argument("--seconds", type=float, default=0, help="stop after this long (0: never)")
    args = parser.parse_args()
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler) as server:
        port = server.server_address[1]
        if args.port_file:
            pathlib.Path(args.port_file).write_text(str(port))
        print(f"promotion stand-in on http://127.0.0.1:{port}", flush=True)
        if args.seconds > 0:
            threading.Timer(args.seconds, server.shutdown).start()
        server.serve_forever()


if __name__ == "__main__":
    main()
