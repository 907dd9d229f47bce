#!/usr/bin/env python3
# Writes the container and compressed-page samples from the readable ones beside this
# script: run it again after editing pages.drawio or flowchart.drawio.
#   pages-compressed.drawio  pages.drawio with its second page compressed
#   flowchart.drawio.svg      flowchart.drawio in an SVG picture's content attribute
#   flowchart.drawio.png      flowchart.drawio in a PNG picture's mxfile text chunk
import base64, html, os, re, struct, urllib.parse, zlib

here = os.path.dirname(os.path.abspath(__file__))


def read(name):
    with open(os.path.join(here, name), encoding="utf-8") as f:
        return f.read()


def compress(xml):
    # base64 of raw deflate of the percent-encoded XML, as draw.io stores a page
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    raw = packer.compress(urllib.parse.quote(xml, safe="~()*!.'").encode("ascii")) + packer.flush()
    return base64.b64encode(raw).decode("ascii")


pages = read("pages.drawio")
second = re.search(r'(<diagram name="Second"[^>]*>)\s*(<mxGraphModel.*?</mxGraphModel>)\s*(</diagram>)', pages, re.S)
packed = pages[: second.start()] + second.group(1) + compress(second.group(2)) + second.group(3) + pages[second.end():]
with open(os.path.join(here, "pages-compressed.drawio"), "w", encoding="utf-8") as f:
    f.write(packed)

flow = read("flowchart.drawio")
svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
       '<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">\n'
       '<svg xmlns="http://www.w3.org/2000/svg" width="600" height="300" content="%s">'
       '<rect x="100" y="40" width="120" height="60"/></svg>\n' % html.escape(flow, quote=True))
with open(os.path.join(here, "flowchart.drawio.svg"), "w", encoding="utf-8") as f:
    f.write(svg)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0))
png += chunk(b"tEXt", b"mxfile\0" + urllib.parse.quote(flow, safe="~()*!.'").encode("ascii"))
png += chunk(b"IDAT", zlib.compress(b"\0\xff\xff\xff")) + chunk(b"IEND", b"")
with open(os.path.join(here, "flowchart.drawio.png"), "wb") as f:
    f.write(png)
