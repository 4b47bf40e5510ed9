#!/usr/bin/python3
"""Writes the 100 element sets both pass benchmarks read (amadores_100.tle).

Five amateur-satellite-like orbits (a station at 400 km, two polar LEOs, a
1400 km orbit like AO-7's and an elliptical one like FO-29's), each varied
twenty times in inclination, node and mean anomaly, all with their epoch at
2024-04-09T12:00:00Z. Deterministic: the same file on every run.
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


def main():
    destino = sys.argv[1] if len(sys.argv) > 1 else "amadores_100.tle"
    with open(destino, "w") as arquivo:
        for k in range(100):
            arquivo.write(conjunto(k, BASES[k % 5], k // 5))


main()
