#!/usr/bin/python3
"""Writes the element sets the pass benchmarks read.

With no orbit named, the 100 sets of amadores_100.tle, which bench_passagens
and skyfield_passagens.py read: five amateur-satellite-like orbits (a station
at 400 km, two polar LEOs, a 1400 km orbit like AO-7's and an elliptical one
like FO-29's), each varied twenty times in inclination, node and mean anomaly.

With an orbit named, N sets of it (the files bench/pares/ compares against
other trackers): leo400, sso800, eliptico (FO-29's 800 x 1300 km, e = 0.035),
molniya, geo (above 5 to 45 degrees east, in sight of northern Europe), or
mista, a catalog-like mix of all of them in which 4 sets in 25 are deep space
(Molniya and geostationary).

All have their epoch at 2024-04-09T12:00:00Z. Deterministic: the same file on
every run.

    gera_conjuntos.py [DESTINO]
    gera_conjuntos.py --orbita geo --quantos 5 geo_5.tle
"""
import argparse

# name, inclination, node, eccentricity (7 digits), perigee argument,
# mean anomaly, mean motion (rev/day), B*; then the steps of a variation in
# inclination, node and mean anomaly
PASSOS = (0.7, 37.0, 83.0)
ESTACAO = ("ESTACAO", 51.64, 200.0, "0005000", 90.0, 270.0, 15.50000000, " 18000-3", PASSOS)
SSO_CUBE = ("SSO-CUBE", 97.60, 120.0, "0012000", 80.0, 280.0, 15.05000000, " 20000-3", PASSOS)
FM_LEO = ("FM-LEO", 64.55, 40.0, "0070000", 300.0, 60.0, 14.80000000, " 50000-4", PASSOS)
LINEAR_1400 = ("LINEAR-1400", 101.90, 330.0, "0012000", 200.0, 160.0, 12.53600000, " 10000-3", PASSOS)
ELIPTICO = ("ELIPTICO", 98.55, 250.0, "0350000", 150.0, 210.0, 13.53000000, " 30000-4", PASSOS)
SSO_800 = ("SSO-800", 98.60, 60.0, "0010000", 90.0, 270.0, 14.27600000, " 10000-4", PASSOS)
# Apogee over the northern hemisphere (perigee argument 270 degrees).
MOLNIYA = ("MOLNIYA", 62.80, 100.0, "7000000", 270.0, 10.0, 2.00600000, " 10000-3", PASSOS)
# Node + perigee argument + mean anomaly - sidereal time at the epoch
# (18.2 degrees) = 5 degrees east, 10 degrees further east at each variation.
GEO = ("GEO", 0.05, 90.0, "0002000", 270.0, 23.2, 1.00270000, " 00000-0", (0.01, 0.0, 10.0))

AMADORES = [ESTACAO, SSO_CUBE, FM_LEO, LINEAR_1400, ELIPTICO]
MISTA = [ESTACAO] * 4 + [SSO_CUBE] * 4 + [SSO_800] * 4 + [FM_LEO] * 3 + [LINEAR_1400] * 3 + \
    [ELIPTICO] * 3 + [MOLNIYA] * 2 + [GEO] * 2
ORBITAS = {"leo400": [ESTACAO], "sso800": [SSO_800], "eliptico": [ELIPTICO], "molniya": [MOLNIYA],
           "geo": [GEO], "mista": MISTA}


def soma(linha):
    return sum(int(c) if c.isdigit() else (1 if c == "-" else 0) for c in linha) % 10


def conjunto(k, base, variacao):
    nome, inc, nodo, exc, perigeu, anomalia, movimento, bstar, (passoInc, passoNodo, passoAnomalia) = base
    inc = inc + (variacao % 5 - 2) * passoInc
    nodo = (nodo + passoNodo * variacao) % 360
    anomalia = (anomalia + passoAnomalia * variacao) % 360
    numero = 90000 + k
    l1 = f"1 {numero:05d}U 24001{chr(65 + k % 26)}   24100.50000000  .00000100  00000-0 {bstar} 0  999"
    l2 = (f"2 {numero:05d} {inc:8.4f} {nodo:8.4f} {exc} {perigeu:8.4f} {anomalia:8.4f} "
          f"{movimento:11.8f}{variacao + 1:5d}")
    return f"{nome}-{variacao + 1}\n{l1}{soma(l1)}\n{l2}{soma(l2)}\n"


# The k-th set takes the bases in turn, each varied once per round of them.
def conjuntos(bases, quantos):
    return "".join(conjunto(k, bases[k % len(bases)], k // len(bases)) for k in range(quantos))


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    argumentos.add_argument("destino", nargs="?", default="amadores_100.tle")
    argumentos.add_argument("--orbita", choices=ORBITAS)
    argumentos.add_argument("--quantos", type=int, default=100)
    pedido = argumentos.parse_args()
    bases = ORBITAS[pedido.orbita] if pedido.orbita else AMADORES
    with open(pedido.destino, "w") as arquivo:
        arquivo.write(conjuntos(bases, pedido.quantos))


main()
