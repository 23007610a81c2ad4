#!/usr/bin/env python3
"""Paired runs of whole processes against a yardstick, for the benchmarks.

    pares.py VECES BYTES NAME=COMMAND...

With CONTRA=NAME in the environment, the per-round ratios of every command
to that one are printed as well (the map with layers against the map
without them, say); with RESTA=NAME, the per-round differences in
milliseconds (what a step adds to a run).

Each round runs every command once, in an order that turns round by round,
so that the noise of other programs on the machine falls on all of them
alike. Per command: median wall time and its spread (10th to 90th
percentile), the median of the per-round ratios to the first command (the
yardstick), median peak memory and median processor time (user and
system, all threads; less disturbed by other programs than the wall time). BYTES is the size of the input files,
for the memory ratio. Commands are shell words split on blanks.
"""
import os
import statistics
import subprocess
import sys
import time


MEMORIA = "/tmp/navirox-pares-%d.mem" % os.getpid()


def correr(argv):
    # /usr/bin/time reports the peak memory of the command alone; the
    # rusage of a child of this interpreter would count the interpreter's
    # pages copied before the exec.
    t0 = time.perf_counter()
    p = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", MEMORIA] + argv,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, estado, uso = os.wait4(p.pid, 0)
    t1 = time.perf_counter()
    if os.waitstatus_to_exitcode(estado) != 0:
        sys.exit("falla: " + " ".join(argv))
    with open(MEMORIA) as f:
        kb = int(f.read().split()[-1])
    # processor time of the command (and of the small timer around it)
    cpu = (uso.ru_utime + uso.ru_stime) * 1000.0
    return (t1 - t0) * 1000.0, kb, cpu


def percentil(v, q):
    v = sorted(v)
    return v[min(len(v) - 1, int(round(q * (len(v) - 1))))]


def main():
    veces = int(sys.argv[1])
    bytes_ = int(sys.argv[2])
    ordenes = []
    for a in sys.argv[3:]:
        nombre, orden = a.split("=", 1)
        ordenes.append((nombre, orden.split()))
    for _, argv in ordenes:  # warm-up: files into the page cache
        correr(argv)
    t = {n: [] for n, _ in ordenes}
    m = {n: [] for n, _ in ordenes}
    c = {n: [] for n, _ in ordenes}
    for i in range(veces):
        k = i % len(ordenes)
        for nombre, argv in ordenes[k:] + ordenes[:k]:
            ms, kb, cpu = correr(argv)
            t[nombre].append(ms)
            m[nombre].append(kb)
            c[nombre].append(cpu)
    patron = ordenes[0][0]
    mib = bytes_ / 1048576.0
    print(f"{veces} rondas pareadas; archivos {mib:.1f} MiB")
    print(f"{'orden':14} {'mediana ms':>10} {'p10-p90 ms':>15} {'x ' + patron:>9} "
          f"{'p10-p90 x':>12} {'memoria MiB':>11} {'x archivos':>10} {'CPU ms':>7}")
    for nombre, _ in ordenes:
        r = [a / b for a, b in zip(t[nombre], t[patron])]
        mem = statistics.median(m[nombre]) / 1024.0
        print(f"{nombre:14} {statistics.median(t[nombre]):10.1f} "
              f"{percentil(t[nombre], .1):7.1f}-{percentil(t[nombre], .9):<7.1f} "
              f"{statistics.median(r):9.2f} {percentil(r, .1):5.2f}-{percentil(r, .9):<6.2f} "
              f"{mem:11.1f} {mem / mib:10.2f} {statistics.median(c[nombre]):7.1f}")
    resta = os.environ.get("RESTA")
    if resta in t:
        for nombre, _ in ordenes:
            d = [a - b for a, b in zip(t[nombre], t[resta])]
            dc = [a - b for a, b in zip(c[nombre], c[resta])]
            print(f"{nombre} - {resta}: mediana {statistics.median(d):+.1f} ms "
                  f"(p10-p90 {percentil(d, .1):+.1f} {percentil(d, .9):+.1f}); "
                  f"CPU {statistics.median(dc):+.1f} ms")
    contra = os.environ.get("CONTRA")
    if contra in t:
        for nombre, _ in ordenes:
            r = [a / b for a, b in zip(t[nombre], t[contra])]
            print(f"{nombre} / {contra}: mediana {statistics.median(r):.2f} "
                  f"(p10-p90 {percentil(r, .1):.2f}-{percentil(r, .9):.2f})")


if __name__ == "__main__":
    try:
        main()
    finally:
        if os.path.exists(MEMORIA):
            os.remove(MEMORIA)
