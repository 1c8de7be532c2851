#!/usr/bin/env python3
"""Stand-in for the community station directory, for the tests: JSON shaped like the real API's,
on 127.0.0.1 at a free port that it prints first. Serves until killed or until its standard input
closes, so a test that dies takes the server with it.

Usage: directory_server.py [--stream <address>]   (the catalogue's streams are <address>/tone.mp3
                                                    and /tone.ogg; by default nothing listens there)
                           [--tls <certificate> <key>]   (HTTPS with these PEM files)

  /json/servers           the mirrors: first one that is down (a closed local port), then this one
  /json/stations/search   the catalogue filtered by name (a part of it, any case), tag (one of the
                          station's tags) and countrycode, the most clicked first, then offset and
                          limit. These names answer otherwise:
      nothing      []
      many         10,000 stations, whatever the limit
      wrong types  entries and fields of the wrong type
      markup       names and tags with markup, line breaks and a bidirectional override
      local        addresses of this machine (file:, udp:, ...) and one good station
      stall        reads the request and never answers
      endless      a body without end
      broken       a server error
      garbled      an answer that is not JSON
      headers      a found station, after 20,000 header lines of a kilobyte
      moved        a redirection to the search for "tone"
      chunked      the search for "tone" in chunks
      unsized      the search for "tone" without a length, ended by closing the connection
      long         one station with a name of 200 characters
      fallback     stations whose resolved address (url_resolved) is missing (a 404), empty,
                   missing as well as the listed one (url), or good where the listed one is a file
  /json/url/<uuid>        counts a click
  /requests               what was asked so far: [{"path": ..., "agent": ...}], itself left out
  /icons/<n>.png          a PNG of n x n pixels; /icons/claims-huge.png a PNG header that claims
                          30000 x 30000; /icons/not-an-image.png text
  /icons/<n>.ico          an ICO of n x n pixels in 32-bit colour, as favicons are made
"""
import argparse
import json
import socket
import ssl
import struct
import sys
import threading
import time
import urllib.parse
import uuid
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

COUNTRIES = [("DE", "Germany"), ("FR", "France"), ("GB", "The United Kingdom"), ("US", "USA")]
TAGS = ["jazz", "rock,pop", "news"]
CATALOGUE_SIZE = 250
MANY = 10_000
STALL_SECONDS = 60
MANY_HEADERS = 20_000
LONG_NAME = " ".join(f"Long{n:04}" for n in range(25))[:200]


def png(width, height):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    rows = b"".join(b"\x00" + b"\x20\x80\xc0" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def ico(size):
    # One image: a bitmap of twice the height (colour, then the transparency mask), no palette.
    row_mask = ((size + 31) // 32) * 4
    bitmap = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    bitmap += b"\xc0\x80\x20\xff" * size * size + b"\x00" * row_mask * size
    entry = struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(bitmap), 6 + 16)
    return struct.pack("<HHH", 0, 1, 1) + entry + bitmap


def claims_huge():
    header = struct.pack(">IIBBBBB", 30000, 30000, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + b"IHDR" + header + struct.pack(
        ">I", zlib.crc32(b"IHDR" + header))


def station(number, name, url, **fields):
    code, country = COUNTRIES[number % len(COUNTRIES)]
    entry = {"changeuuid": str(uuid.UUID(int=number + 1_000_000)),
             "stationuuid": str(uuid.UUID(int=number)), "name": name, "url": url,
             "url_resolved": url, "homepage": "", "favicon": "", "tags": TAGS[number % len(TAGS)],
             "country": country, "countrycode": code, "language": "", "votes": 0,
             "codec": "MP3", "bitrate": 128, "lastcheckok": 1, "clickcount": 1000 - number}
    entry.update(fields)
    return entry


class Directory:
    def __init__(self, own, stream):
        self.own = own
        self.stream = stream
        self.requests = []
        self.lock = threading.Lock()
        self.catalogue = [
            station(9001, "Tone Radio", stream + "/tone.mp3", tags="test,tone", clickcount=5000,
                    favicon=own + "/icons/16.png"),
            station(9002, "Tone Radio", stream + "/tone.ogg", tags="test,tone", clickcount=4000,
                    codec="OGG", bitrate=64),
        ] + [station(n, f"Station {n:03}", f"{stream}/station/{n}",
                     favicon=own + "/icons/64.png" if n % 10 == 0 else "")
             for n in range(CATALOGUE_SIZE)]

    def search(self, query):
        name = query.get("name", "").lower()
        tag = query.get("tag", "").lower()
        code = query.get("countrycode", "").upper()
        found = [s for s in self.catalogue
                 if name in s["name"].lower()
                 and (not tag or tag in s["tags"].split(","))
                 and (not code or s["countrycode"] == code)]
        found.sort(key=lambda s: -s["clickcount"])
        offset = int(query.get("offset", "0"))
        return found[offset:offset + int(query.get("limit", "100000"))]

    def special(self, name):
        good = self.stream + "/tone.mp3"
        if name == "nothing":
            return []
        if name == "many":
            return [{"stationuuid": str(uuid.UUID(int=n)), "name": f"Many {n}",
                     "url_resolved": f"{self.stream}/many/{n}", "bitrate": 128}
                    for n in range(MANY)]
        if name == "wrong types":
            return [
                "not an object", 17, None,
                station(1, 42, good),
                {"name": ["a", "list"], "url_resolved": good},
                station(2, "No Address", 5, url_resolved=5),
                station(3, "Numbers As Text", good, bitrate="128", stationuuid=7, tags=["a"],
                        codec=None, country={}, countrycode=False, favicon=12),
                station(4, "Huge Bitrate", good, bitrate=1e308, stationuuid="../../json/servers"),
                station(5, "Negative Bitrate", good, bitrate=-5),
            ]
        if name == "markup":
            return [station(1, '<b>Bold</b> &amp; <img src="/dev/zero">', good,
                            tags="<i>jazz</i>,<a href='x'>rock</a>"),
                    station(2, "Two\r\nLines\u202eEvil\u0000", good)]
        if name == "fallback":
            missing = self.stream + "/missing.mp3"
            return [station(1, "Resolved Missing", good, url_resolved=missing),
                    station(2, "Unresolved", good, url_resolved=""),
                    station(3, "Both Missing", missing, url_resolved=self.stream + "/gone.mp3"),
                    station(4, "Listed Local", "file:///etc/passwd", url_resolved=good)]
        if name == "long":
            return [station(1, LONG_NAME, good)]
        if name == "local":
            return [station(n, f"Local {n}", url) for n, url in enumerate([
                "file:///etc/passwd", "udp://0.0.0.0:5000", "/dev/zero", "javascript:alert(1)",
                "http:///no-host", "fd://0", "pulsesrc://default"])] + [
                station(99, "Good Station", good)]
        return None

    def record(self, path, agent):
        with self.lock:
            self.requests.append({"path": path, "agent": agent})


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    directory = None
    down_port = 0

    def do_GET(self):
        parts = urllib.parse.urlsplit(self.path)
        if parts.path != "/requests":
            self.directory.record(self.path, self.headers.get("User-Agent", ""))
        try:
            self.route(parts.path, dict(urllib.parse.parse_qsl(parts.query)))
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client stopped reading, as it is meant to

    def route(self, path, query):
        if path == "/json/servers":
            self.send_json([{"ip": "127.0.0.1", "name": f"127.0.0.1:{self.down_port}"},
                            {"ip": "127.0.0.1", "name": f"127.0.0.1:{self.server.server_port}"}])
        elif path == "/json/stations/search":
            self.search(query)
        elif path.startswith("/json/url/"):
            self.send_json({"ok": "true", "message": "retrieved station url",
                            "stationuuid": path[len("/json/url/"):], "url": ""})
        elif path == "/requests":
            with self.directory.lock:
                self.send_json(list(self.directory.requests))
        elif path == "/icons/claims-huge.png":
            self.send_body(200, "image/png", claims_huge())
        elif path == "/icons/not-an-image.png":
            self.send_body(200, "image/png", b"<html>not an image</html>")
        elif path.startswith("/icons/") and path.endswith(".ico"):
            self.send_body(200, "image/x-icon", ico(int(path[len("/icons/"):-len(".ico")])))
        elif path.startswith("/icons/") and path.endswith(".png"):
            size = int(path[len("/icons/"):-len(".png")])
            self.send_body(200, "image/png", png(size, size))
        else:
            self.send_body(404, "text/plain", b"not found")

    def search(self, query):
        name = query.get("name", "")
        if name == "stall":
            time.sleep(STALL_SECONDS)
        elif name == "endless":
            self.send_endless()
        elif name == "broken":
            self.send_body(500, "text/plain", b"internal error")
        elif name == "headers":
            self.send_many_headers()
        elif name == "moved":
            self.send_response(302)
            self.send_header("Location", "/json/stations/search?name=tone")
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif name in ("chunked", "unsized"):
            self.send_framed(name, json.dumps(self.directory.search({"name": "tone"})).encode())
        elif name == "garbled":
            self.send_body(200, "application/json", b"<html>Service Unavailable</html>")
        else:
            special = self.directory.special(name)
            self.send_json(self.directory.search(query) if special is None else special)

    def send_endless(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(b"[")
        entry = json.dumps(station(1, "Endless", self.directory.stream)).encode() + b","
        while True:
            self.wfile.write(entry * 100)

    def send_many_headers(self):
        body = json.dumps([station(1, "Headers", self.directory.stream + "/tone.mp3")]).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        lines = b"".join(b"X-Filler-%d: %s\r\n" % (n, b"x" * 1000) for n in range(MANY_HEADERS))
        self.wfile.write(b"".join(self._headers_buffer) + lines + b"\r\n" + body)
        self._headers_buffer = []

    def send_framed(self, framing, body):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        if framing == "chunked":
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            for start in range(0, len(body), 100):
                part = body[start:start + 100]
                self.wfile.write(b"%x;note=1\r\n%s\r\n" % (len(part), part))
            self.wfile.write(b"0\r\n\r\n")
        else:
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(body)
            self.close_connection = True

    def send_json(self, value):
        self.send_body(200, "application/json", json.dumps(value).encode())

    def send_body(self, status, kind, body):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        pass


def closed_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--stream", default="http://127.0.0.1:9")
    parser.add_argument("--tls", nargs=2, metavar=("CERTIFICATE", "KEY"))
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    scheme = "http"
    if args.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(*args.tls)
        # The handshake is left to the request's thread, so a client that fails it holds up
        # no other.
        server.socket = context.wrap_socket(server.socket, server_side=True,
                                            do_handshake_on_connect=False)
        scheme = "https"
    own = f"{scheme}://127.0.0.1:{server.server_port}"
    Handler.directory = Directory(own, args.stream.rstrip("/"))
    Handler.down_port = closed_port()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(server.server_port, flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
