#!/usr/bin/python3
"""Writes the 100 element sets both pass benchmarks read (amadores_100.tle).

Five amateur-satellite-like orbits (a station at 400 km, two polar LEOs, a
1400 km orbit like AO-7's and an elliptical one like FO-29's), each varied
twenty times in inclination, node and mean anomaly, all with their epoch at
2024-04-09T12:00:00Z. Deterministic: the same file on every run.

    gera_conjuntos.py [DESTINO]            the 100 amateur sets
    gera_conjuntos.py --mistos N DESTINO   N sets mixed as a catalogue is

The mixed file takes 21 of every 25 sets from the five orbits above and 4
from deep space (a Molniya, a geostationary, a navigation and a transfer
orbit): 16 % of them, as in the public catalogue.
"""
import sys

# name, inclination, node, eccentricity (7 digits), perigee argument,
# mean anomaly, mean motion (rev/day), B*
BASES = [
    ("ESTACAO", 51.64, 200.0, "0005000", 90.0, 270.0, 15.50000000, " 18000-3"),
    ("SSO-CUBE", 97.60, 120.0, "0012000", 80.0, 280.0, 15.05000000, " 20000-3"),
    ("FM-LEO", 64.55, 40.0, "0070000", 300.0, 60.0, 14.80000000, " 50000-4"),
    ("LINEAR-1400", 101.90, 330.0, "0012000", 200.0, 160.0, 12.53600000, " 10000-3"),
    ("ELIPTICO", 98.55, 250.0, "0350000", 150.0, 210.0, 13.53000000, " 30000-4"),
]


# Deep space: periods of 225 minutes or more, propagated by SDP4.
PROFUNDOS = [
    ("MOLNIYA", 63.40, 80.0, "7200000", 270.0, 10.0, 2.00600000, " 10000-4"),
    ("GEO", 1.50, 90.0, "0002000", 0.0, 300.0, 1.00270000, " 00000-0"),
    ("NAVEGACAO", 55.00, 10.0, "0100000", 40.0, 100.0, 2.00560000, " 00000-0"),
    ("TRANSFERENCIA", 27.00, 150.0, "7300000", 180.0, 30.0, 2.25000000, " 10000-3"),
]


def soma(linha):
    return sum(int(c) if c.isdigit() else (1 if c == "-" else 0) for c in linha) % 10


def conjunto(k, base, variacao):
    nome, inc, nodo, exc, perigeu, anomalia, movimento, bstar = base
    inc = inc + (variacao % 5 - 2) * 0.7
    nodo = (nodo + 37.0 * variacao) % 360
    anomalia = (anomalia + 83.0 * variacao) % 360
    numero = 90000 + k
    l1 = f"1 {numero:05d}U 24001{chr(65 + k % 26)}   24100.50000000  .00000100  00000-0 {bstar} 0  999"
    l2 = (f"2 {numero:05d} {inc:8.4f} {nodo:8.4f} {exc} {perigeu:8.4f} {anomalia:8.4f} "
          f"{movimento:11.8f}{variacao + 1:5d}")
    return f"{nome}-{variacao + 1}\n{l1}{soma(l1)}\n{l2}{soma(l2)}\n"


def misto(k):
    """The k-th set of the mixed file: its base and its variation."""
    ciclo, posicao = divmod(k, 25)
    if posicao < 21:
        return BASES[posicao % 5], ciclo * 5 + posicao // 5
    return PROFUNDOS[posicao - 21], ciclo


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--mistos":
        with open(sys.argv[3], "w") as arquivo:
            for k in range(int(sys.argv[2])):
                arquivo.write(conjunto(k, *misto(k)))
        return
    destino = sys.argv[1] if len(sys.argv) > 1 else "amadores_100.tle"
    with open(destino, "w") as arquivo:
        for k in range(100):
            arquivo.write(conjunto(k, BASES[k % 5], k // 5))


main()
