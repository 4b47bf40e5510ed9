#!/usr/bin/python3
"""Times skyfield's find_events on a file of element sets.

By default the sets, station (Sao Paulo, -23.55, -46.63, 760 m), start
(2024-04-09T12:00:00Z), seven days and minimum elevation (0 degrees) of
bench_passagens; --estacao, --inicio and --horas change them (bench/pares/
runs it from Helsinki). Loading the sets is timed too, as the C++ side reads
its file in every run. Prints the best CPU and wall times of the runs (CPU is
what compares on a busy machine), the passes found and which SGP4 propagated
them: Debian's python3-sgp4 is pure Python; python-sgp4 built with its C++
module ahead on PYTHONPATH is Vallado's C++ code.
"""
import argparse
import datetime
import time

from sgp4.api import accelerated
from skyfield.api import EarthSatellite, load, wgs84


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


def pedido():
    argumentos = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    argumentos.add_argument("arquivo", nargs="?", default="amadores_100.tle")
    argumentos.add_argument("rodadas", nargs="?", type=int, default=3)
    argumentos.add_argument("--estacao", default="-23.55,-46.63,760", help="LAT,LON,M")
    argumentos.add_argument("--inicio", default="2024-04-09T12:00:00Z")
    argumentos.add_argument("--horas", type=float, default=168)
    return argumentos.parse_args()


def main():
    p = pedido()
    ts = load.timescale(builtin=True)
    latitude, longitude, altura = (float(x) for x in p.estacao.split(","))
    estacao = wgs84.latlon(latitude, longitude, elevation_m=altura)
    comecoUtc = datetime.datetime.fromisoformat(p.inicio.replace("Z", "+00:00"))
    inicio = ts.from_datetime(comecoUtc)
    fim = ts.from_datetime(comecoUtc + datetime.timedelta(hours=p.horas))
    with open(p.arquivo) as arquivo:
        texto = arquivo.read()
    cpu, parede = [], []
    for _ in range(p.rodadas):
        comeco, comecoCpu = time.perf_counter(), time.process_time()
        passagens = rodada(texto, ts, estacao, inicio, fim)
        cpu.append(time.process_time() - comecoCpu)
        parede.append(time.perf_counter() - comeco)
    sgp4 = "C++" if accelerated else "Python"
    print(f"skyfield find_events, {len(conjuntos(texto))} sets, {p.horas:g} h, SGP4 in {sgp4}, "
          f"best of {p.rodadas} runs: CPU {min(cpu):.3f} s, wall {min(parede):.3f} s; {passagens} culminations")


main()
