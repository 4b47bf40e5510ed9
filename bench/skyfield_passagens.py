#!/usr/bin/python3
"""Times python3-skyfield's find_events on the sets bench_passagens reads.

The same sets, station (Sao Paulo, -23.55, -46.63, 760 m), start
(2024-04-09T12:00:00Z), seven days and minimum elevation (0 degrees) as
bench_passagens. Loading the sets is timed too, as the C++ side reads its
file in every run. Prints the best CPU and wall times of the runs (CPU is
what compares on a busy machine) and the passes found.
"""
import sys
import time

from skyfield.api import EarthSatellite, load, wgs84

ARQUIVO = sys.argv[1] if len(sys.argv) > 1 else "amadores_100.tle"
RODADAS = int(sys.argv[2]) if len(sys.argv) > 2 else 3


def conjuntos(texto):
    linhas = [linha.rstrip() for linha in texto.splitlines() if linha.strip()]
    return [linhas[i:i + 3] for i in range(0, len(linhas), 3)]


def rodada(texto, ts, estacao, inicio, fim):
    passagens = 0
    for nome, l1, l2 in conjuntos(texto):
        satelite = EarthSatellite(l1, l2, nome, ts)
        _, eventos = satelite.find_events(estacao, inicio, fim, altitude_degrees=0.0)
        passagens += int((eventos == 1).sum())
    return passagens


def main():
    ts = load.timescale(builtin=True)
    estacao = wgs84.latlon(-23.55, -46.63, elevation_m=760)
    inicio = ts.utc(2024, 4, 9, 12)
    fim = ts.utc(2024, 4, 16, 12)
    with open(ARQUIVO) as arquivo:
        texto = arquivo.read()
    cpu, parede = [], []
    for _ in range(RODADAS):
        comeco, comecoCpu = time.perf_counter(), time.process_time()
        passagens = rodada(texto, ts, estacao, inicio, fim)
        cpu.append(time.process_time() - comecoCpu)
        parede.append(time.perf_counter() - comeco)
    print(f"skyfield find_events, {len(conjuntos(texto))} sets, 7 days, best of {RODADAS} runs: "
          f"CPU {min(cpu):.3f} s, wall {min(parede):.3f} s; {passagens} culminations")


main()
