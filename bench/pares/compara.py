#!/usr/bin/python3
"""Times downlink-calc --passes beside libpredict and skyfield, in one run.

Each case is a file of sets written by gera_conjuntos.py, seven days from the
sets' epoch (2024-04-09T12:00:00Z) from Helsinki, minimum elevation 0. Every
round runs each program once on each case, the programs' order turning from
round to round; a run is a whole process, timed by the CPU time (user and
system) the kernel accounts it when it ends. The tables give medians over the
rounds; a ratio is the median of each round's own ratio, so that a slow spell
of the machine, which moves the programs of a round alike, cancels.

    bench/pares/compara.py        # the tables, Markdown, on standard output

The peers Debian lacks come from PARES (default ~/.cache/downlink-pares),
built there by hand (bench/pares/README.md); the command measured is the
build in build/ (--calc).
"""
import argparse
import datetime
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
PYTHON = "/usr/bin/python3"

LATITUDE, LONGITUDE, ALTURA = 60.17, 24.94, 20  # Helsinki
INICIO = "2024-04-09T12:00:00Z"  # the sets' epoch
HORAS = 168

NOSSO, LIBPREDICT, SKYFIELD_CPP, SKYFIELD_DEBIAN = "ours", "libpredict", "skyfield (C++)", "skyfield (Debian)"
PARES = [LIBPREDICT, SKYFIELD_CPP, SKYFIELD_DEBIAN]

# title, orbit of gera_conjuntos.py, sets, the peers it runs against. libpredict
# does not search a geosynchronous set: it is not timed on the geostationary
# file (it skips the mixed files' geostationary sets too). Debian's skyfield
# would take minutes a round on 1000 sets: it is timed on 20 of them.
CASOS = [
    ("LEO 400 km", "leo400", 5, PARES),
    ("800 km sun-synchronous", "sso800", 5, PARES),
    ("1300 km, e = 0.035", "eliptico", 5, PARES),
    ("Molniya", "molniya", 5, PARES),
    ("geostationary", "geo", 5, [SKYFIELD_CPP, SKYFIELD_DEBIAN]),
    ("20 mixed sets", "mista", 20, PARES),
    ("1 000 mixed sets", "mista", 1000, [LIBPREDICT, SKYFIELD_CPP]),
]


def pedido():
    argumentos = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    argumentos.add_argument("--rodadas", type=int, default=5, help="rounds (default 5)")
    argumentos.add_argument("--pares", default=os.environ.get("PARES", os.path.expanduser("~/.cache/downlink-pares")),
                            help="where the peers were built by hand (default $PARES or ~/.cache/downlink-pares)")
    argumentos.add_argument("--calc", default=os.path.join(RAIZ, "build", "cli", "downlink-calc"))
    argumentos.add_argument("--casos", help="only the cases whose title has this text (a regular expression)")
    return argumentos.parse_args()


def comandos(p, arquivo):
    """Each program's command line and environment for one file of sets."""
    sem = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    com = dict(sem, PYTHONPATH=os.path.join(p.pares, "python-sgp4"))
    skyfield = [PYTHON, os.path.join(RAIZ, "bench", "skyfield_passagens.py"), arquivo, "1",
                f"--estacao={LATITUDE},{LONGITUDE},{ALTURA}", f"--inicio={INICIO}", f"--horas={HORAS}"]
    return {
        NOSSO: ([p.calc, "--passes", "--tle", arquivo, f"--station={LATITUDE},{LONGITUDE},{ALTURA}",
                 "--start", INICIO, "--hours", str(HORAS), "--json"], sem),
        LIBPREDICT: ([os.path.join(p.pares, "bin", "passagens_libpredict"), arquivo, str(LATITUDE), str(LONGITUDE),
                      str(ALTURA), INICIO, str(HORAS)], sem),
        SKYFIELD_CPP: (skyfield, com),
        SKYFIELD_DEBIAN: (skyfield, sem),
    }


def passagens(programa, saida):
    """The passes a program found, from what it printed."""
    if programa == NOSSO:
        return len(json.loads(saida)["passagens"])
    sgp4 = re.search(r"SGP4 in (\S+),", saida)
    if sgp4 and sgp4.group(1) != ("C++" if programa == SKYFIELD_CPP else "Python"):
        sys.exit(f"{programa} ran with SGP4 in {sgp4.group(1)} (the C++ one is built in --pares)")
    return int(re.search(r"(\d+) (passes|culminations)", saida).group(1))


def contados(programa, comando, pasta):
    """The passes and peak resident kB of a run that is not timed (and the warm-up).

    The peak is GNU time's: a process started from this one counts this one's
    resident pages in its own peak.
    """
    argv, ambiente = comando
    pico = os.path.join(pasta, "pico")
    feito = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", pico] + argv, env=ambiente, capture_output=True,
                           text=True)
    if feito.returncode != 0:
        sys.exit(f"{programa} failed ({feito.returncode}): {' '.join(argv)}\n{feito.stderr}")
    with open(pico) as arquivo:
        return passagens(programa, feito.stdout), int(arquivo.read().split()[-1])


def cronometrado(comando):
    """CPU seconds (user + system) of one whole run."""
    argv, ambiente = comando
    pid = os.posix_spawn(argv[0], argv, ambiente,
                         file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
    _, estado, uso = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(estado) != 0:
        sys.exit(f"{' '.join(argv)} failed")
    return uso.ru_utime + uso.ru_stime


def gerado(pasta, orbita, quantos):
    arquivo = os.path.join(pasta, f"{orbita}_{quantos}.tle")
    subprocess.run([PYTHON, os.path.join(RAIZ, "bench", "gera_conjuntos.py"), "--orbita", orbita,
                    "--quantos", str(quantos), arquivo], check=True)
    return arquivo


def commit():
    def git(*args):
        return subprocess.run(["git", "-C", RAIZ, *args], capture_output=True, text=True).stdout.strip()
    alterado = git("status", "--porcelain", "--", "model", "cli", "rede")
    return git("rev-parse", "--short=10", "HEAD") + (" with uncommitted changes" if alterado else "")


def processador():
    with open("/proc/cpuinfo") as informacao:
        modelo = re.search(r"model name\s*:\s*(.*)", informacao.read())
    return f"{modelo.group(1) if modelo else 'unknown'}, {os.cpu_count()} vCPUs"


def numero(x):
    return f"{x:.3g}" if x < 1000 else f"{x:.0f}"


def mede(p, casos, pasta):
    """Per case, each program's passes and peak memory, and its CPU time in each round."""
    medidos = []
    for titulo, orbita, quantos, pares in casos:
        cmds = comandos(p, gerado(pasta, orbita, quantos))
        programas = [NOSSO] + pares
        medidos.append((titulo, quantos, programas, cmds, {q: contados(q, cmds[q], pasta) for q in programas},
                        {q: [] for q in programas}))
    for rodada in range(p.rodadas):
        print(f"round {rodada + 1} of {p.rodadas}", file=sys.stderr)
        for _, _, programas, cmds, _, tempos in medidos:
            vez = rodada % len(programas)
            for programa in programas[vez:] + programas[:vez]:
                tempos[programa].append(cronometrado(cmds[programa]))
    return medidos


def razao(tempos, par):
    return statistics.median(nosso / dele for nosso, dele in zip(tempos[NOSSO], tempos[par]))


def tabelas(p, medidos, carga):
    linhas = [f"{datetime.date.today().isoformat()}, commit {commit()}, {processador()}, load average "
              f"{carga[0]:.1f} before and {carga[1]:.1f} after; {p.rodadas} rounds, medians.", "",
              "| 7 days, Helsinki | " + " | ".join(f"ours / {q}" for q in PARES) + " |",
              "|---|" + "---|" * len(PARES)]
    for titulo, _, programas, _, _, tempos in medidos:
        celulas = [numero(razao(tempos, q)) if q in programas else "—" for q in PARES]
        linhas.append(f"| {titulo} | " + " | ".join(celulas) + " |")
    linhas += ["", "| 7 days, Helsinki | sets | program | CPU | peak resident | passes |", "|---|---|---|---|---|---|"]
    for titulo, quantos, programas, _, contagem, tempos in medidos:
        for programa in programas:
            achadas, pico = contagem[programa]
            linhas.append(f"| {titulo} | {quantos} | {programa} | {numero(statistics.median(tempos[programa]))} s | "
                          f"{pico / 1024:.1f} MB | {achadas} |")
    return "\n".join(linhas)


def main():
    p = pedido()
    casos = [c for c in CASOS if not p.casos or re.search(p.casos, c[0])]
    antes = os.getloadavg()[0]
    with tempfile.TemporaryDirectory() as pasta:
        medidos = mede(p, casos, pasta)
    print(tabelas(p, medidos, (antes, os.getloadavg()[0])))


main()
