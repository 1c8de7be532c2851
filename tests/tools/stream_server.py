#!/usr/bin/env python3
"""Internet-radio-like HTTP server for the playback tests and benchmarks, on 127.0.0.1 only.

Prints "PORT <n>" once ready and serves until killed or until its standard input closes, so a
test that dies takes the server with it.

  /tone.mp3       endless MP3 (sine 440 Hz, CBR 128 kb/s), ICY titles when asked with Icy-MetaData: 1
  /titles.mp3     the tone whose ICY title changes every TITLE_BLOCKS blocks, from one of TITLES
                  to the other and back
  /tone.ogg       endless Ogg Vorbis (sine 660 Hz)
  /tone.pls       PLS playlist -> /tone.mp3       /tone.m3u    M3U playlist -> /tone.mp3
  /fallback.m3u   first entry missing, second /tone.ogg
  /playlist       the PLS playlist without a telling extension (audio/x-scpls)
  /redirect.mp3   302 -> /tone.mp3                /missing.mp3 404
  /moved.m3u      302 -> http://localhost:<port>/lists/moved.m3u, whose entry is relative
                  (stream.mp3 -> /lists/stream.mp3, the tone)
  /list.m3u?entry=<address>&entry=...   an M3U playlist of these entries (percent-encoded)

With --tls it serves HTTPS with a self-signed certificate made at start, which no client trusts.

--pacing says how the MP3 stations above (tone, titles, redirect, lists, drop, stall) are written
to the socket, each write once real time has reached its first byte of sound:
  interval  (the default) one write per ICY interval of ICY_METAINT bytes and its title, or of
            4096 bytes without titles
  segments  writes of --segment-bytes (default 1448, what an Ethernet TCP segment carries), with
            TCP_NODELAY so that each goes out as one segment, as from a server on a real link
  ticks     the sound of every TICK_SECONDS in one write, as a server that sends on a timer
The titles sit at the same byte positions whatever the writes.
  /drop.mp3?<id>  the first listener is cut off after DROP_AFTER s, the second gets 503, the
                  rest may stay; each query text is a station of its own
  /stall.mp3?<s>  the tone with a 1 s burst; STALL_AFTER s after its first listener came, the
                  station sends nothing for <s> s to anyone, connections held open, then goes on
                  in real time; each query text is a station of its own
  /stall.mp3?<s>&close   the same, but the connections open then are closed once the <s> s are up
  /not-audio.txt  plain text

Paced stations send a recording of their format in small pieces at a fraction of its real rate,
as a link too slow (or just fast enough) for it would deliver it; made on first request, each
long enough for any test, ended when it has been sent:
  /paced.<format>?speed=<fraction>&burst=<s>&stall=<s>   format mp3, flac or opus (Ogg, one-second
                  pages); speed 1 is real time (the default); burst is the seconds of sound sent
                  at once first (default 0); stall, when given, is the seconds the station sends
                  nothing from STALL_AFTER s after the request on, before it goes on at its pace
  /chained.opus?speed=..&burst=..   Ogg Opus chained from songs of CHAINED_SONG_SECONDS, as a
                  station that starts a new logical stream with every song
  /songs.<format>  songs of SONG_SECONDS each with the ICY titles "Song 1", "Song 2", ... in real
                  time after a burst of SONGS_BURST_SECONDS, format mp3, aac (ADTS), vorbis, opus
                  (Ogg, pages of a tenth of a second) or flac; each title starts with the ICY
                  block nearest to its song's first byte, blocks being SONGS_METAINT_SECONDS of
                  sound apart; with ?drop=<s> every connection is cut after <s> s
  /live.m3u8?<id> a live HLS playlist of AAC segments of HLS_SEGMENT_SECONDS: the last
                  HLS_WINDOW published, as by a station on the air for that long at the first
                  request for <id>, which publishes another one every HLS_SEGMENT_SECONDS;
                  /hls/<n>.ts  a segment
"""
import argparse
import collections
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

MP3_BYTES_PER_SECOND = 128000 // 8
ICY_METAINT = 8192
# Icecast sends this much at once to a new listener so that its buffer fills quickly.
BURST_BYTES = 65536
TITLE = "Test Tones \u2013 Caf\u00e9 440"
TITLES = ("First Title", "Second Title")
TITLE_BLOCKS = 2
DROP_AFTER = 2.0
STALL_AFTER = 3.0
STALL_BURST_BYTES = MP3_BYTES_PER_SECOND
PACED_SECONDS = 120
# Pieces of this much sound: finer than any format's frame, so the pace is even.
PACED_PIECE_SECONDS = 0.02
CHAINED_SONG_SECONDS = 4
SONG_SECONDS = 3
SONGS = 6
SONGS_BURST_SECONDS = 1.0
SONGS_METAINT_SECONDS = 0.05
HLS_SEGMENT_SECONDS = 2
HLS_WINDOW = 3
HLS_SECONDS = 60
PACINGS = ("interval", "segments", "ticks")
TCP_SEGMENT_BYTES = 1448
TICK_SECONDS = 0.05
TONE = ["audiotestsrc", "wave=sine", "volume=0.5", "samplesperbuffer=4410", "!",
        "audio/x-raw,rate=44100,channels=2", "!", "audioconvert", "!", "audioresample", "!"]
ENCODERS = {
    "mp3": ["lamemp3enc", "target=bitrate", "bitrate=128", "cbr=true"],
    "flac": ["flacenc"],
    # Icecast sources commonly cut their pages about a second apart.
    "opus": ["opusenc", "!", "oggmux", "max-delay=1000000000", "max-page-delay=1000000000"],
}
# The song stations' forms, and their content types.
SMALL_PAGES = ["!", "oggmux", "max-delay=100000000", "max-page-delay=100000000"]
SONG_ENCODERS = {
    "mp3": (ENCODERS["mp3"], "audio/mpeg"),
    "aac": (["avenc_aac", "!", "aacparse", "!", "audio/mpeg,stream-format=adts"], "audio/aac"),
    "vorbis": (["vorbisenc"] + SMALL_PAGES, "audio/ogg"),
    "opus": (["opusenc"] + SMALL_PAGES, "audio/ogg"),
    "flac": (["flacenc"], "audio/flac"),
}


def make_mp3(seconds):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "tone.mp3")
        subprocess.run(
            ["gst-launch-1.0", "-q", "audiotestsrc", "wave=sine", "freq=440", "volume=0.5",
             f"num-buffers={seconds * 44100 // 1024}", "samplesperbuffer=1024", "!",
             "audio/x-raw,rate=44100,channels=2", "!",
             "lamemp3enc", "target=bitrate", "bitrate=128", "cbr=true", "!",
             "filesink", f"location={path}"], check=True)
        with open(path, "rb") as f:
            return f.read()


def encode(encoder, seconds, freq=440):
    return subprocess.run(
        ["gst-launch-1.0", "-q"] + TONE[:3] + [f"freq={freq}", f"num-buffers={seconds * 10}"]
        + TONE[3:] + encoder + ["!", "fdsink", "fd=1"], check=True, stdout=subprocess.PIPE).stdout


def hls_segments(seconds):
    """hlssink2 hangs at the end now and then; the muxer's output cut by time does not."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["gst-launch-1.0", "-q"] + TONE[:3] + [f"num-buffers={seconds * 10}"]
                       + TONE[3:] + ["avenc_aac", "!", "aacparse", "!", "mpegtsmux", "alignment=7",
                                     "!", "multifilesink", "next-file=max-duration",
                                     f"max-file-duration={HLS_SEGMENT_SECONDS * 10**9}",
                                     f"location={folder}/%05d.ts"], check=True)
        segments = []
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                segments.append(f.read())
        return segments


class Recordings:
    """The paced stations' recordings, each made on its first request and kept."""

    def __init__(self):
        self.lock = threading.Lock()
        self.made = {}

    def get(self, name):
        with self.lock:
            if name not in self.made:
                self.made[name] = self.make(name)
            return self.made[name]

    @staticmethod
    def make(name):
        if name in ENCODERS:
            return encode(ENCODERS[name], PACED_SECONDS)
        if name.startswith("songs."):
            return encode(SONG_ENCODERS[name[len("songs."):]][0], SONG_SECONDS * SONGS)
        if name == "chained":
            songs = [encode(ENCODERS["opus"], CHAINED_SONG_SECONDS, freq) for freq in (440, 660)]
            return b"".join(songs * (PACED_SECONDS // CHAINED_SONG_SECONDS // 2))
        return hls_segments(HLS_SECONDS)


class LiveState:
    """The HLS stations: each one's first segment is published at its first request."""

    lock = threading.Lock()
    starts = {}  # by station: the monotonic time of its first request

    @classmethod
    def start(cls, station):
        with cls.lock:
            return cls.starts.setdefault(station, time.monotonic())


def icy_block(title):
    text = f"StreamTitle='{title}';".encode("cp1252")
    padded = text + b"\0" * (-len(text) % 16)
    return bytes([len(padded) // 16]) + padded


class Pacer:
    """Lets a burst through at once, then holds the sender to real time."""

    def __init__(self):
        self.start = time.monotonic()

    def wait_until(self, media_seconds, burst_seconds):
        delay = media_seconds - burst_seconds - (time.monotonic() - self.start)
        if delay > 0:
            time.sleep(delay)

    def elapsed(self):
        return time.monotonic() - self.start

    def resume(self, media_seconds, burst_seconds):
        """Goes on in real time from now, as a source back from a stall: no new burst."""
        self.start = time.monotonic() - (media_seconds - burst_seconds)


class Sender:
    """Writes an MP3 station's sound and ICY blocks in the writes of the server's pacing. The
    blocks take no time: each write waits for the time of its first byte of sound."""

    def __init__(self, handler, burst_seconds):
        self.wfile = handler.wfile
        self.pacing = handler.server.pacing
        self.burst = burst_seconds
        self.pacer = Pacer()
        self.sound_sent = 0
        self.pending = collections.deque()  # (bytes, is sound), oldest first
        self.pending_bytes = self.pending_sound = 0
        if self.pacing == "segments":
            self.write_size = handler.server.segment_bytes
        else:
            self.write_size = int(MP3_BYTES_PER_SECOND * TICK_SECONDS)
        if self.pacing != "interval":
            handler.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def seconds_sent(self):
        return self.sound_sent / MP3_BYTES_PER_SECOND

    def send(self, sound, metadata=b""):
        if self.pacing == "interval":
            self.write(sound + metadata, len(sound))
            return
        self.pending += [(sound, True), (metadata, False)]
        self.pending_bytes += len(sound) + len(metadata)
        self.pending_sound += len(sound)
        while (self.pending_bytes if self.pacing == "segments" else self.pending_sound) \
                >= self.write_size:
            self.write(*self.take())

    def take(self):
        """The next write: write_size bytes in segments, the ICY blocks among write_size bytes
        of sound in ticks; and how many of them are sound."""
        out, sound, room = bytearray(), 0, self.write_size
        while self.pending and room > 0:
            data, is_sound = self.pending[0]
            counted = is_sound or self.pacing == "segments"
            n = min(room, len(data)) if counted else len(data)
            out += data[:n]
            sound += n if is_sound else 0
            room -= n if counted else 0
            if n == len(data):
                self.pending.popleft()
            else:
                self.pending[0] = (data[n:], is_sound)
        self.pending_bytes -= len(out)
        self.pending_sound -= sound
        return bytes(out), sound

    def write(self, data, sound):
        self.pacer.wait_until(self.seconds_sent(), self.burst)
        self.wfile.write(data)
        self.sound_sent += sound


class DropState:
    """The drop station: the first listener is cut off after DROP_AFTER s, the next one is
    refused as by a server that is not back yet, and everyone after that may stay."""

    lock = threading.Lock()
    listeners = {}  # by station

    @classmethod
    def next_session(cls, station):
        with cls.lock:
            count = cls.listeners.get(station, 0)
            cls.listeners[station] = count + 1
            return ["drop", "down"][count] if count < 2 else "stay"


class StallState:
    """The stall stations: each one's silence starts STALL_AFTER s after its first listener."""

    lock = threading.Lock()
    windows = {}  # by station: (start, end) on the monotonic clock

    @classmethod
    def window(cls, station):
        with cls.lock:
            if station not in cls.windows:
                start = time.monotonic() + STALL_AFTER
                cls.windows[station] = (start, start + float(station.partition("&")[0]))
            return cls.windows[station]


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    server_version = "Icecast 2.4.4"

    def log_message(self, *args):
        pass

    def base(self):
        return f"http://{self.headers.get('Host', '127.0.0.1')}"

    def do_GET(self):
        path, _, query = self.path.partition("?")
        routes = {
            "/tone.mp3": lambda: self.stream_mp3(None),
            "/titles.mp3": lambda: self.stream_mp3(None, titles=TITLES),
            "/tone.ogg": self.stream_ogg,
            "/tone.pls": lambda: self.send_text("audio/x-scpls", self.pls()),
            "/playlist": lambda: self.send_text("audio/x-scpls", self.pls()),
            "/tone.m3u": lambda: self.send_text("audio/x-mpegurl", f"{self.base()}/tone.mp3\n"),
            "/fallback.m3u": lambda: self.send_text(
                "audio/x-mpegurl", f"#EXTM3U\n{self.base()}/gone.mp3\n{self.base()}/tone.ogg\n"),
            "/redirect.mp3": lambda: self.redirect("/tone.mp3"),
            "/moved.m3u": lambda: self.redirect(
                f"http://localhost:{self.server.server_address[1]}/lists/moved.m3u"),
            "/lists/moved.m3u": lambda: self.send_text("audio/x-mpegurl", "#EXTM3U\nstream.mp3\n"),
            "/lists/stream.mp3": lambda: self.stream_mp3(None),
            "/list.m3u": lambda: self.send_text(
                "audio/x-mpegurl",
                "".join(f"{entry}\n" for entry in ["#EXTM3U"] + urllib.parse.parse_qs(query)["entry"])),
            "/drop.mp3": lambda: self.drop(query),
            "/stall.mp3": lambda: self.stream_mp3(
                None, StallState.window(query), STALL_BURST_BYTES, query.endswith("&close")),
            "/not-audio.txt": lambda: self.send_text("text/plain", "This is not a stream.\n"),
            "/chained.opus": lambda: self.stream_paced("chained", "audio/ogg", query),
            "/live.m3u8": lambda: self.send_text("application/vnd.apple.mpegurl",
                                                 self.live_playlist(query)),
        }
        route = routes.get(path)
        paced = {"/paced.mp3": "audio/mpeg", "/paced.flac": "audio/flac", "/paced.opus": "audio/ogg"}
        if path.startswith("/songs.") and path[len("/songs."):] in SONG_ENCODERS:
            route = lambda: self.stream_songs(path[len("/songs."):], query)
        elif path in paced:
            route = lambda: self.stream_paced(path[len("/paced."):], paced[path], query)
        elif path.startswith("/hls/"):
            route = lambda: self.send_segment(path)
        if route is None:
            self.send_error(404)
            return
        try:
            route()
        except (BrokenPipeError, ConnectionResetError):
            pass

    def pls(self):
        return (f"[playlist]\nNumberOfEntries=1\nFile1={self.base()}/tone.mp3\n"
                "Title1=Test Tones\nLength1=-1\nVersion=2\n")

    def send_text(self, content_type, text):
        body = text.encode()
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def drop(self, station):
        session = DropState.next_session(station)
        if session == "down":
            self.send_error(503)
            return
        self.stream_mp3(DROP_AFTER if session == "drop" else None)

    def stream_mp3(self, stop_after, stall=None, burst_bytes=BURST_BYTES, close_after_stall=False,
                   titles=(TITLE,)):
        icy = self.headers.get("Icy-MetaData") == "1"
        self.send_response(200)
        self.send_header("Content-Type", "audio/mpeg")
        self.send_header("icy-name", "Wavelark Test Radio")
        if icy:
            self.send_header("icy-metaint", str(ICY_METAINT))
        self.end_headers()
        data = self.server.mp3
        chunk = ICY_METAINT if icy else 4096
        burst = burst_bytes / MP3_BYTES_PER_SECOND
        sender = Sender(self, burst)
        offset, block = 0, 0
        while stop_after is None or sender.pacer.elapsed() < stop_after:
            piece = data[offset:offset + chunk]
            if len(piece) < chunk:
                piece += data[:chunk - len(piece)]
            offset = (offset + chunk) % len(data)
            sender.pacer.wait_until(sender.seconds_sent(), burst)
            if stall and stall[0] <= time.monotonic() < stall[1]:
                time.sleep(stall[1] - time.monotonic())
                if close_after_stall:
                    return
                sender.pacer.resume(sender.seconds_sent(), burst)
            title = titles[block // TITLE_BLOCKS % len(titles)]
            sender.send(piece, icy_block(title) if icy else b"")
            block += 1

    def stream_paced(self, name, content_type, query):
        options = urllib.parse.parse_qs(query)
        speed = float(options.get("speed", ["1"])[0])
        burst = float(options.get("burst", ["0"])[0])
        stall = float(options.get("stall", ["0"])[0])
        stall_from = time.monotonic() + STALL_AFTER
        data = self.server.recordings.get(name)
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.end_headers()
        bytes_per_second = len(data) / PACED_SECONDS
        piece = max(1, int(bytes_per_second * PACED_PIECE_SECONDS))
        start = time.monotonic()
        for offset in range(0, len(data), piece):
            delay = (offset / bytes_per_second - burst) / speed - (time.monotonic() - start)
            if delay > 0:
                time.sleep(delay)
            if stall and time.monotonic() >= stall_from:
                silence = stall_from + stall - time.monotonic()
                time.sleep(max(0.0, silence))
                start += max(0.0, silence)
                stall = 0
            self.wfile.write(data[offset:offset + piece])

    def stream_songs(self, name, query):
        """The whole recording once, with its titles; a listener that comes again starts anew."""
        drop = float(urllib.parse.parse_qs(query).get("drop", ["inf"])[0])
        data = self.server.recordings.get("songs." + name)
        icy = self.headers.get("Icy-MetaData") == "1"
        bytes_per_second = len(data) / (SONG_SECONDS * SONGS)
        metaint = int(bytes_per_second * SONGS_METAINT_SECONDS)
        self.send_response(200)
        self.send_header("Content-Type", SONG_ENCODERS[name][1])
        self.send_header("icy-name", "Wavelark Songs")
        if icy:
            self.send_header("icy-metaint", str(metaint))
        self.end_headers()
        pacer = Pacer()
        for offset in range(0, len(data), metaint):
            pacer.wait_until(offset / bytes_per_second, SONGS_BURST_SECONDS)
            if pacer.elapsed() > drop:
                return
            song = min(SONGS, int((offset + metaint) / bytes_per_second // SONG_SECONDS) + 1)
            block = data[offset:offset + metaint]
            self.wfile.write(block + (icy_block(f"Song {song}") if icy and len(block) == metaint
                                      else b""))
            self.wfile.flush()

    def live_playlist(self, station):
        on_air = time.monotonic() - LiveState.start(station)
        published = HLS_WINDOW + int(on_air / HLS_SEGMENT_SECONDS)
        first = max(0, published - HLS_WINDOW)
        segments = self.server.recordings.get("hls")
        lines = ["#EXTM3U", "#EXT-X-VERSION:3", f"#EXT-X-TARGETDURATION:{HLS_SEGMENT_SECONDS}",
                 f"#EXT-X-MEDIA-SEQUENCE:{first}"]
        for n in range(first, min(published, len(segments))):
            lines += [f"#EXTINF:{HLS_SEGMENT_SECONDS}.0,", f"{self.base()}/hls/{n}.ts"]
        return "\n".join(lines) + "\n"

    def send_segment(self, path):
        segments = self.server.recordings.get("hls")
        n = path[len("/hls/"):-len(".ts")]
        if not n.isdigit() or int(n) >= len(segments):
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Type", "video/mp2t")
        self.send_header("Content-Length", str(len(segments[int(n)])))
        self.end_headers()
        self.wfile.write(segments[int(n)])

    def stream_ogg(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/ogg")
        self.end_headers()
        encoder = subprocess.Popen(
            ["gst-launch-1.0", "-q", "audiotestsrc", "wave=sine", "freq=660", "volume=0.5", "!",
             "audio/x-raw,rate=44100,channels=2", "!", "audioconvert", "!",
             "vorbisenc", "quality=0.3", "!", "oggmux", "!", "fdsink", "fd=1"],
            stdout=subprocess.PIPE)
        try:
            pacer = Pacer()
            for granule, page in ogg_pages(encoder.stdout):
                pacer.wait_until(granule / 44100, 3.0)
                self.wfile.write(page)
        finally:
            encoder.kill()
            encoder.wait()


def ogg_pages(stream):
    """Yields (granule position, page bytes); granules of header pages count as 0."""
    while True:
        header = stream.read(27)
        if len(header) < 27 or header[:4] != b"OggS":
            return
        segments = stream.read(header[26])
        body = stream.read(sum(segments))
        granule = int.from_bytes(header[6:14], "little", signed=True)
        yield max(granule, 0), header + segments + body


def self_signed_context():
    with tempfile.TemporaryDirectory() as folder:
        cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
        subprocess.run(
            ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
             "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert],
            check=True, capture_output=True)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        return context


def exit_when_parent_goes():
    sys.stdin.read()
    os._exit(0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--tls", action="store_true")
    parser.add_argument("--pacing", choices=PACINGS, default="interval")
    parser.add_argument("--segment-bytes", type=int, default=TCP_SEGMENT_BYTES)
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    if args.tls:
        server.socket = self_signed_context().wrap_socket(server.socket, server_side=True)
    server.daemon_threads = True
    server.pacing, server.segment_bytes = args.pacing, args.segment_bytes
    server.mp3 = make_mp3(10)
    server.recordings = Recordings()
    threading.Thread(target=exit_when_parent_goes, daemon=True).start()
    print(f"PORT {server.server_address[1]}", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
