#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Shows that the proofs can fail: each fault below is planted in a copy of
Rac.cpp, and the property that covers it must be refuted, with a
counterexample, for the configuration named. A property that still proves
on a planted fault is a fault of the checker. A fault whose text is no
longer in Rac.cpp fails this test too, naming it, until it is planted anew.

  proofs/self_test.py [--jobs N]"""

import argparse
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import prove  # noqa: E402

# (what the fault is, the text in Rac.cpp, what it becomes, configuration,
# property that must be refuted)
FAULTS = [
    ('below reads bit 62', '(xMinusY >> 63) != 0', '(xMinusY >> 62) != 0',
     'x86-64-portable', 'gcd-loop'),
    ('the range test lets 2147483647 overflow', 'szQuotient > kLargestPart',
     'szQuotient >= kLargestPart', 'arm64', 'reduced'),
    ('two de Bruijn entries swapped', '0,  1,  48, 2,  57,', '1,  0,  48, 2,  57,',
     'armel', 'count-trailing-zeros'),
    ('three Newton rounds', 'round < 4', 'round < 3', 'i386', 'exact-quotients'),
    ('a cross product in int', 'Wide{sz} * aN - Wide{aSz} * n', 'Wide{sz * aN} - Wide{aSz} * n',
     'x86-64', 'sign-of-difference'),
    ('the step keeps the larger value', 'b = picked(bBelowA, b, a);',
     'b = picked(bBelowA, a, b);', 'riscv64', 'gcd-loop'),
    ('the assembly keeps the larger value', '"cmovae %[a], %[b]\\n\\t"',
     '"cmovb %[a], %[b]\\n\\t"', 'x86-64', 'gcd-loop'),
]


def plant(fault, scratch):
    """A folder with Rac.cpp holding the fault, Rac.h and the harness."""
    name, text, planted = fault[:3]
    with open(os.path.join(ROOT, 'Rac.cpp')) as f:
        source = f.read()
    if source.count(text) != 1:
        return None
    folder = tempfile.mkdtemp(prefix='fault.', dir=scratch)
    os.mkdir(os.path.join(folder, 'proofs'))
    with open(os.path.join(folder, 'Rac.cpp'), 'w') as f:
        f.write(source.replace(text, planted))
    shutil.copy(os.path.join(ROOT, 'Rac.h'), folder)
    shutil.copy(os.path.join(HERE, 'harness.cpp'), os.path.join(folder, 'proofs'))
    return folder


def try_fault(job):
    fault, scratch = job
    name, text, _, config_name, property_name = fault
    folder = plant(fault, scratch)
    if folder is None:
        return False, '%s: the text %r is not in Rac.cpp once' % (name, text)
    config = next(c for c in prove.configurations() if c.name == config_name)
    ir_path, problem = prove.compile_ir(config, folder, folder)
    if problem:
        return False, '%s: %s' % (name, problem)
    _, _, status, detail, seconds = prove.prove_one((config, ir_path, property_name))
    refuted = status == 'refuted' and 'counterexample' in detail
    return refuted, '%s (%s, %s): %s in %.1f s %s' % (name, config_name, property_name, status,
                                                     seconds, detail)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--jobs', type=int, default=len(os.sched_getaffinity(0)))
    args = parser.parse_args()
    failed = 0
    with tempfile.TemporaryDirectory(prefix='rac-proofs-self-test.') as scratch, \
            prove.fresh_process_pool(args.jobs) as pool:
        for refuted, line in pool.imap(try_fault, [(fault, scratch) for fault in FAULTS],
                                      chunksize=1):
            print(('refuted  ' if refuted else 'MISSED   ') + line)
            failed += not refuted
    if failed:
        print('proofs self-test: %d planted faults not refuted' % failed)
        return 1
    print('proofs self-test: every planted fault refuted with a counterexample')
    return 0


if __name__ == '__main__':
    sys.exit(main())
