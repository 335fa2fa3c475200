"""Window pictures taken straight from the X server and written as PNG.

The picture comes from the core protocol's GetImage on the window, spoken over the display's
local socket, so the pixel layout is the one the server announces for the window's depth;
xwd's files cannot be read safely, since their header says the same thing for two different
layouts depending on the windows that overlap. Only true-colour depth 24 is read.
"""

import socket
import struct
import zlib


class Image:
    """An RGB picture: rows of width * 3 bytes."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[3 * x : 3 * x + 3])

    def write_png(self, path):
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        pixels = zlib.compress(b"".join(b"\0" + bytes(row) for row in self.rows), 6)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


class _Connection:
    """A bare X connection: the set-up exchange, then one request and its reply at a time."""

    def __init__(self, display, timeout):
        number = display.lstrip(":").split(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(timeout)
        self.sock.connect(f"/tmp/.X11-unix/X{number}")
        # 1. Set-up in our byte order ('l', least significant first), no authorisation.
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        status, _, _, _, length = struct.unpack("<BBHHH", self._read(8))
        body = self._read(4 * length)
        if status != 1:
            raise OSError("the X server refused the connection")
        # 2. The pixmap formats: bits per pixel and scan-line padding for each depth.
        vendor_length, _, _, format_count = struct.unpack_from("<HHBB", body, 16)
        self.image_byte_order = body[22]
        start = 32 + (vendor_length + 3) // 4 * 4
        self.formats = {}
        for i in range(format_count):
            depth, bits, pad = struct.unpack_from("<BBB", body, start + 8 * i)
            self.formats[depth] = (bits, pad)

    def _read(self, count):
        data = bytearray()
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                raise OSError("the X server closed the connection")
            data += chunk
        return bytes(data)

    def request(self, data):
        """Sends a request; the reply's 32 bytes and its extra data."""
        self.sock.sendall(data)
        head = self._read(32)
        if head[0] == 0:
            raise OSError(f"X error {head[1]} for request {data[0]}")
        (extra,) = struct.unpack_from("<I", head, 4)
        return head, self._read(4 * extra)

    def close(self):
        self.sock.close()


def grab_window(display, window, timeout=20):
    """The picture of a shown window, as the screen shows it."""
    connection = _Connection(display, timeout)
    try:
        # 1. The window's size (GetGeometry).
        head, _ = connection.request(struct.pack("<BxHI", 14, 2, window))
        width, height = struct.unpack_from("<HH", head, 16)
        # 2. Its pixels in the server's layout for its depth (GetImage, ZPixmap, all planes).
        head, data = connection.request(
            struct.pack("<BBHIhhHHI", 73, 2, 5, window, 0, 0, width, height, 0xFFFFFFFF))
    finally:
        connection.close()
    depth = head[1]
    bits, pad = connection.formats.get(depth, (0, 0))
    if depth != 24 or bits not in (24, 32):
        raise OSError(f"unsupported window depth {depth} ({bits} bits a pixel)")
    # 3. Rows padded to the scan-line pad; channels by the server's byte order.
    stride = bits // 8
    line_bytes = (width * bits + pad - 1) // pad * pad // 8
    red, green, blue = (2, 1, 0) if connection.image_byte_order == 0 else (stride - 3,
                                                                           stride - 2,
                                                                           stride - 1)
    rows = []
    for y in range(height):
        line = data[y * line_bytes : y * line_bytes + stride * width]
        rgb = bytearray(3 * width)
        rgb[0::3] = line[red::stride]
        rgb[1::3] = line[green::stride]
        rgb[2::3] = line[blue::stride]
        rows.append(rgb)
    return Image(width, height, rows)
