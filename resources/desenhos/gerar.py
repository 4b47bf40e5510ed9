#!/usr/bin/env python3
"""Gera pior_condicao.png, melhor_condicao.png, os ícones do programa
(icones/icone-N.png) e icone.ico.

Os dois diagramas são descritos em MVG (linguagem de desenho do
ImageMagick); o texto MVG é gravado ao lado deste arquivo
(pior_condicao.mvg e melhor_condicao.mvg) e passado ao "convert" com
+antialias, e o resultado é gravado como PNG indexado de 4 bits com a
paleta padrão de 16 cores (qualquer pixel fora dela é erro). Os ícones,
de 16 a 256 px (os da janela, do menu do sistema e do .ico do Windows),
são rasterizados de um só desenho vetorial, icone.svg, pelo rsvg-convert
(librsvg2-bin). Só usa a biblioteca padrão do Python 3, o ImageMagick 6,
com as fontes DejaVu Sans, e o rsvg-convert.

Uso (a partir da raiz do repositório): python3 resources/desenhos/gerar.py
"""

import math
import os
import struct
import subprocess
import tempfile
import zlib

AQUI = os.path.dirname(os.path.abspath(__file__))
SAIDA = os.path.dirname(AQUI)  # resources/

FONTE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONTE_NEGRITO = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
TAMANHO_FONTE = 10
ASSINATURA = "PY-downlink 0.5"

# Paleta padrão de 16 cores, na ordem em que é gravada no PNG.
PALETA = [
    ("black", (0x00, 0x00, 0x00)),
    ("maroon", (0x80, 0x00, 0x00)),
    ("green", (0x00, 0x80, 0x00)),
    ("olive", (0x80, 0x80, 0x00)),
    ("navy", (0x00, 0x00, 0x80)),
    ("purple", (0x80, 0x00, 0x80)),
    ("teal", (0x00, 0x80, 0x80)),
    ("silver", (0xC0, 0xC0, 0xC0)),
    ("grey", (0x80, 0x80, 0x80)),
    ("red", (0xFF, 0x00, 0x00)),
    ("lime", (0x00, 0xFF, 0x00)),
    ("yellow", (0xFF, 0xFF, 0x00)),
    ("blue", (0x00, 0x00, 0xFF)),
    ("fuchsia", (0xFF, 0x00, 0xFF)),
    ("aqua", (0x00, 0xFF, 0xFF)),
    ("white", (0xFF, 0xFF, 0xFF)),
]
COR = {nome: "#%02X%02X%02X" % rgb for nome, rgb in PALETA}
COR["cyan"] = COR["aqua"]
COR["darkgreen"] = COR["green"]


# ---------------------------------------------------------------- PNG / ICO

def _chunk(tipo, dados):
    return (struct.pack(">I", len(dados)) + tipo + dados
            + struct.pack(">I", zlib.crc32(tipo + dados) & 0xFFFFFFFF))


def grava_png(caminho, largura, altura, profundidade, tipo_cor, linhas, plte=None):
    """Grava um PNG de linhas já filtradas (um byte de filtro 0 por linha)."""
    png = (b"\x89PNG\r\n\x1a\n"
           + _chunk(b"IHDR", struct.pack(">IIBBBBB", largura, altura, profundidade, tipo_cor, 0, 0, 0))
           + (_chunk(b"PLTE", plte) if plte else b"")
           + _chunk(b"IDAT", zlib.compress(bytes(linhas), 9))
           + _chunk(b"IEND", b""))
    with open(caminho, "wb") as f:
        f.write(png)


def grava_png_16_cores(caminho, largura, altura, rgb):
    """Grava um PNG indexado de 4 bits com a paleta completa de 16 cores."""
    indice = {c: i for i, (_, c) in enumerate(PALETA)}
    linhas = bytearray()
    for y in range(altura):
        linhas.append(0)
        base = y * largura * 3
        for x in range(0, largura, 2):
            pares = []
            for xx in (x, x + 1):
                if xx < largura:
                    p = base + xx * 3
                    cor = tuple(rgb[p:p + 3])
                    if cor not in indice:
                        raise ValueError("cor fora da paleta em (%d,%d): %r"
                                         % (xx, y, cor))
                    pares.append(indice[cor])
                else:
                    pares.append(0)
            linhas.append((pares[0] << 4) | pares[1])
    plte = b"".join(bytes(c) for _, c in PALETA)
    grava_png(caminho, largura, altura, 4, 3, linhas, plte)


# ---------------------------------------------------------------- MVG

class Mvg:
    def __init__(self, largura, altura):
        self.largura = largura
        self.altura = altura
        self.linhas = [
            "viewbox 0 0 %d %d" % (largura, altura),
            "fill %s" % COR["white"],
            "stroke none",
            "rectangle 0,0 %d,%d" % (largura - 1, altura - 1),
        ]

    def _p(self, x, y):
        # centro do pixel (x, y)
        return "%.2f,%.2f" % (x, y)

    def linha(self, x1, y1, x2, y2, cor, espessura=1):
        self.linhas += [
            "fill none",
            "stroke %s" % COR[cor],
            "stroke-width %d" % espessura,
            "stroke-linecap butt",
            "line %s %s" % (self._p(x1, y1), self._p(x2, y2)),
        ]

    def retangulo(self, x1, y1, x2, y2, cor):
        self.linhas += [
            "fill %s" % COR[cor],
            "stroke none",
            "rectangle %d,%d %d,%d" % (x1, y1, x2, y2),
        ]

    def polilinha(self, pontos, cor, espessura=1, fechada=False):
        pts = " ".join(self._p(x, y) for x, y in pontos)
        self.linhas += [
            "fill none",
            "stroke %s" % COR[cor],
            "stroke-width %d" % espessura,
            "stroke-linejoin round",
            ("polygon " if fechada else "polyline ") + pts,
        ]

    def disco(self, cx, cy, r, preenchimento, contorno=None):
        self.linhas += [
            "fill %s" % COR[preenchimento],
            ("stroke %s" % COR[contorno]) if contorno else "stroke none",
            "stroke-width 1",
            "circle %s %s" % (self._p(cx, cy), self._p(cx + r, cy)),
        ]

    def ponto(self, cx, cy, cor, r=3):
        self.disco(cx, cy, r, cor)

    def texto(self, x, y, s, cor, negrito=False, ancora="start", tamanho=None):
        """(x, y): início (ou meio / fim, conforme a âncora) da linha de base."""
        s = s.replace("\\", "\\\\").replace("'", "\\'")
        self.linhas += [
            "stroke none",
            "fill %s" % COR[cor],
            "font '%s'" % (FONTE_NEGRITO if negrito else FONTE),
            "font-size %d" % (tamanho or TAMANHO_FONTE),
            "text-anchor %s" % ancora,
            "text %d,%d '%s'" % (x, y, s),
        ]

    def assinatura(self):
        self.texto(self.largura - 5, self.altura - 5, ASSINATURA, "grey",
                   ancora="end", tamanho=8)

    def texto_mvg(self):
        return "\n".join(self.linhas) + "\n"


def largura_texto(s, negrito=False):
    saida = subprocess.run(
        ["convert", "+antialias", "-font", FONTE_NEGRITO if negrito else FONTE,
         "-pointsize", str(TAMANHO_FONTE), "label:" + s, "-trim",
         "-format", "%w", "info:"],
        check=True, capture_output=True, text=True).stdout
    return int(saida)


def circulo(cx, cy, r, a1, a2, n=None):
    """Pontos do arco de circunferência de a1 a a2 (graus, y para baixo)."""
    n = n or max(8, int(abs(a2 - a1) * r / 40))
    return [(cx + r * math.cos(math.radians(a1 + (a2 - a1) * i / n)),
             cy + r * math.sin(math.radians(a1 + (a2 - a1) * i / n)))
            for i in range(n + 1)]


def elipse(cx, cy, a, b, angulo, n=360):
    """Elipse de semieixos a (ao longo de `angulo`) e b."""
    c, s = math.cos(math.radians(angulo)), math.sin(math.radians(angulo))
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        u, v = a * math.cos(t), b * math.sin(t)
        pts.append((cx + u * c - v * s, cy + u * s + v * c))
    return pts


# ---------------------------------------------------------------- pior condição

def pior_condicao():
    m = Mvg(420, 420)
    ex, ey, r = 152, 229, 63            # Terra
    ax, ay = 368, 165                    # apogeu (sobre o horizonte)
    hy = 165                             # horizonte
    dx, dy = ax - ex, ay - ey
    dist_apogeu = math.hypot(dx, dy)
    ux, uy = dx / dist_apogeu, dy / dist_apogeu
    dist_perigeu = 82
    px, py = ex - dist_perigeu * ux, ey - dist_perigeu * uy      # perigeu
    a = (dist_apogeu + dist_perigeu) / 2
    c = a - dist_perigeu
    b = math.sqrt(a * a - c * c)
    ocx, ocy = ex + c * ux, ey + c * uy                          # centro da órbita
    angulo = math.degrees(math.atan2(uy, ux))
    ssp = (ex + r * ux, ey + r * uy)
    sup_perigeu = (ex - r * ux, ey - r * uy)

    # horizonte
    m.linha(4, hy, 415, hy, "silver")
    # Terra
    m.disco(ex, ey, r, "silver", "black")
    # órbita e eixo maior
    m.polilinha(elipse(ocx, ocy, a, b, angulo), "black", fechada=True)
    m.linha(round(px), round(py), ax, ay, "black")
    # vertical da estação
    m.linha(ex, 48, ex, 345, "black")
    # raio de cobertura (arco de superfície estação -> SSP)
    m.polilinha(circulo(ex, ey, r - 0.5, -90, angulo), "lime", 2)
    # altura do satélite no apogeu (apogeu -> SSP)
    m.polilinha([(ax, ay), ssp], "teal", 2)
    # altura no perigeu
    m.polilinha([(px, py), sup_perigeu], "green", 3)
    # distância máxima
    m.linha(ex, hy - 2, ax, hy - 2, "red", 3)
    # pontos
    m.ponto(ex, ey, "black", 1)
    m.ponto(ex, hy, "cyan")
    m.ponto(ax, ay, "green")
    m.ponto(round(ssp[0]), round(ssp[1]), "cyan")
    m.ponto(round(px), round(py), "teal")

    # textos
    titulo = "Satélite no apogeu e no horizonte"
    m.texto(16, 19, titulo, "red", negrito=True)
    m.texto(16 + largura_texto(titulo, True) + 6, 19,
            "(no AOS ou LOS, elev. zero)", "black")
    m.texto(ex - 4, 52, "Vertical da estação", "black", ancora="end")
    m.texto(6, hy - 4, "Horizonte", "grey")
    m.texto(ex - 6, hy - 5, "Estação", "blue", ancora="end")
    m.texto((ex + ax) // 2, hy - 8, "Distância máxima", "red", negrito=True,
            ancora="middle")
    m.texto(ax - 2, 193, "Apogeu", "green", negrito=True, ancora="end")
    m.texto(ex + 5, 202, "R", "black", negrito=True)
    m.texto(194, 181, "S", "lime", negrito=True)
    m.texto(round(ssp[0]) + 8, 226, "SSP", "blue")
    m.texto(round(ssp[0]) + 8, 238, "sub satellite point", "blue")
    m.texto(round(px) - 6, round(py) + 12, "Perigeu", "green", negrito=True,
            ancora="end")
    m.texto(10, 388, "R=raio da terra", "black", negrito=True)
    m.texto(10, 402, "S=raio da área de cobertura", "green", negrito=True)
    m.assinatura()
    return m


# ---------------------------------------------------------------- melhor condição

def melhor_condicao():
    m = Mvg(420, 420)
    vx = 203                             # vertical da estação
    ex, ey, r = vx, 154, 63              # Terra
    hy = ey - r                          # horizonte / estação (y 91)
    perigeu_y = 72
    dist_perigeu = ey - perigeu_y
    a = 155
    c = a - dist_perigeu
    b = math.sqrt(a * a - c * c)
    ocy = ey + c                         # centro da órbita
    apogeu_y = round(ocy + a) - 2
    # ponto de tangência da linha de visada vista do perigeu
    alfa = math.degrees(math.acos(r / dist_perigeu))
    ang_t = -90 + alfa
    tx = ex + r * math.cos(math.radians(ang_t))
    ty = ey + r * math.sin(math.radians(ang_t))
    vdx, vdy = tx - vx, ty - perigeu_y
    k = 1.9
    fim_visada = (vx + k * vdx, perigeu_y + k * vdy)

    # horizonte
    m.linha(4, hy, 415, hy, "grey")
    # Terra
    m.disco(ex, ey, r, "silver", "black")
    # órbita
    m.polilinha(elipse(vx, ocy, a, b, 90), "black", fechada=True)
    # vertical
    m.linha(vx, 30, vx, 405, "black")
    # raio de cobertura
    m.polilinha(circulo(ex, ey, r - 0.5, -90, ang_t), "lime", 2)
    # raio da Terra até o fim do arco
    m.linha(ex, ey, round(tx), round(ty), "black")
    # linha de visada, tangente à Terra
    m.linha(vx, perigeu_y, round(fim_visada[0]), round(fim_visada[1]), "black")
    # distância mínima
    m.linha(vx, perigeu_y, vx, hy - 2, "red", 3)
    # altura no apogeu
    m.retangulo(vx, ey + r + 1, vx + 1, apogeu_y, "green")
    # pontos
    m.ponto(ex, ey, "black", 1)
    m.ponto(vx, hy, "cyan")
    m.ponto(vx, apogeu_y, "green")

    # textos
    titulo = "Satélite no perigeu e na vertical"
    m.texto(41, 17, titulo, "red", negrito=True)
    m.texto(41 + largura_texto(titulo, True) + 6, 17, "(elevação 90 graus)", "black")
    m.texto(vx - 5, 38, "Vertical da estação", "black", ancora="end")
    m.texto(vx + 6, 38, "SSP na estação !", "blue", negrito=True)
    m.texto(vx - 5, 56, "Perigeu", "green", negrito=True, ancora="end")
    m.texto(vx + 6, 56, "= distância mínima", "red", negrito=True)
    m.texto(6, hy - 4, "Horizonte", "grey")
    m.texto(vx - 4, 116, "SSP", "blue", ancora="end")
    m.texto(vx - 4, 129, "e estação", "cyan", ancora="end")
    m.texto(247, 103, "S", "lime", negrito=True)
    m.texto(212, 131, "R", "black", negrito=True)
    m.texto(vx + 8, apogeu_y - 6, "Apogeu", "green", negrito=True)
    m.texto(8, 386, "R=raio da terra", "black", negrito=True)
    m.texto(8, 400, "S=raio da área de cobertura", "green", negrito=True)
    m.texto(414, 399, "SSP= sub satellite point", "blue", ancora="end")
    m.assinatura()
    return m


# ---------------------------------------------------------------- ícones

TAMANHOS_ICONE = (16, 24, 32, 48, 64, 128, 256)
# Os tamanhos que o .ico do Windows leva.
TAMANHOS_ICO = (16, 24, 32, 48, 256)


def icones():
    """Rasteriza icone.svg em icones/icone-N.png, um arquivo por tamanho, e
    junta alguns deles em icone.ico; todos com fundo transparente."""
    pasta = os.path.join(SAIDA, "icones")
    os.makedirs(pasta, exist_ok=True)
    png = lambda n: os.path.join(pasta, "icone-%d.png" % n)
    for n in TAMANHOS_ICONE:
        subprocess.run(["rsvg-convert", "-w", str(n), "-h", str(n),
                        "-o", png(n), os.path.join(SAIDA, "icone.svg")], check=True)
    subprocess.run(["convert"] + [png(n) for n in TAMANHOS_ICO]
                   + ["-strip", os.path.join(SAIDA, "icone.ico")], check=True)


# ---------------------------------------------------------------- principal

def desenha(nome, m):
    mvg = os.path.join(AQUI, nome + ".mvg")
    with open(mvg, "w", encoding="utf-8") as f:
        f.write(m.texto_mvg())
    with tempfile.TemporaryDirectory() as tmp:
        bruto = os.path.join(tmp, "bruto.rgb")
        subprocess.run(["convert", "-size", "%dx%d" % (m.largura, m.altura),
                        "xc:white", "+antialias", "-draw", m.texto_mvg(),
                        "-depth", "8", "rgb:" + bruto], check=True)
        with open(bruto, "rb") as f:
            rgb = f.read()
    grava_png_16_cores(os.path.join(SAIDA, nome + ".png"), m.largura, m.altura, rgb)


def main():
    desenha("pior_condicao", pior_condicao())
    desenha("melhor_condicao", melhor_condicao())
    icones()


if __name__ == "__main__":
    main()
