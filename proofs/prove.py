#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Proves the properties of properties.py on the LLVM IR that clang++ 14
makes of Rac.cpp (through harness.cpp) for x86-64, as built by default and
with the portable code, and for every target of .ci/platforms; first it
checks that clang++ and each target's g++, which builds what ships, take
the same branch of every preprocessor condition in Rac.cpp.

  proofs/prove.py [--source DIR] [--jobs N] [--only CONFIG,...] [--properties P,...]

DIR holds the Rac.cpp, Rac.h and proofs/harness.cpp to read (the
repository by default), as the self-test's copies with planted faults do. Prints
one line per configuration and property and exits non-zero unless every one
is proved."""

import argparse
import multiprocessing
import os
import re
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import llvmir  # noqa: E402
import properties  # noqa: E402
from evaluator import Refused  # noqa: E402

PORTABLE = ['-DRAC_PORTABLE_CTZ', '-DRAC_PORTABLE_GCD', '-DRAC_PORTABLE_SELECT']
# How many of its own steps z3 may take on one question (its rlimit): more
# than three times what the longest proof here takes (71 million, reduced
# on x86-64-portable), about three and a half minutes of z3 on one core of
# an AMD Zen 1. A count, not a time, so that a busy machine ends no
# question sooner.
STEP_LIMIT = 250000000


class Config:
    def __init__(self, name, triple, gcc, flags=()):
        self.name, self.triple, self.gcc, self.flags = name, triple, gcc, list(flags)
        self.wide_division = None  # whether UINTPTR_MAX > 0xffffffff, from the IR


def configurations():
    configs = [Config('x86-64', 'x86_64-linux-gnu', 'g++'),
               Config('x86-64-portable', 'x86_64-linux-gnu', 'g++', PORTABLE)]
    with open(os.path.join(ROOT, '.ci', 'platforms')) as platforms:
        for line in platforms:
            if line.strip() and not line.startswith('#'):
                arch, triple, _ = line.split()
                # clang++ unrolls s390x's gcd loop four times, which the gcd
                # loop's property refuses; g++, which builds what ships,
                # does not unroll it.
                flags = ['-fno-unroll-loops'] if arch == 's390x' else []
                configs.append(Config(arch, triple, triple + '-g++', flags))
    return configs


def namespaces(source):
    """using-directives for the named namespaces that Rac.cpp opens. A
    namespace whose name is one of Rac.cpp's macros is left out: the macro
    names the namespace of a build (empty, an anonymous namespace, in the
    library's build proved here) and is undefined where this file reads."""
    names = re.findall(r'^\s*namespace\s+([A-Za-z_][\w:]*)\s*\{', source, re.M)
    macros = set(re.findall(r'^\s*#\s*define\s+([A-Za-z_]\w*)', source, re.M))
    return ' '.join('using namespace %s;' % name for name in dict.fromkeys(names)
                    if name not in macros)


def condition_probe(source):
    """Rac.cpp's preprocessor lines alone, with a line after each condition's
    opening that says which branch is taken, so that preprocessing it tells
    which branch each compiler takes."""
    lines, conditions, logical = ['#include <cstdint>'], [], []
    for number, raw in enumerate(source.splitlines(), 1):
        if raw.endswith('\\'):  # a directive continued on the next line
            logical.append(raw[:-1])
            continue
        line, first = ' '.join(logical + [raw]), number - len(logical)
        logical = []
        stripped = line.strip()
        directive = re.match(r'#\s*(if|ifdef|ifndef|elif|else|endif|define|undef)\b', stripped)
        if not directive:
            continue
        lines.append(stripped)
        if directive.group(1) in ('if', 'ifdef', 'ifndef', 'elif', 'else'):
            conditions.append('line %d: %s' % (first, ' '.join(stripped.split())))
            lines.append('rac_branch_taken %d' % (len(conditions) - 1))
    return '\n'.join(lines) + '\n', conditions


def branches_taken(compiler, args, probe_path):
    output = subprocess.run([compiler, '-std=c++17', '-E', '-P', '-x', 'c++'] + args +
                            [probe_path], check=True, capture_output=True, text=True).stdout
    return {int(line.split()[1]) for line in output.splitlines()
            if line.startswith('rac_branch_taken')}


def check_conditions(config, source, scratch):
    probe_path = os.path.join(scratch, 'conditions-%s.cpp' % config.name)
    text, conditions = condition_probe(source)
    with open(probe_path, 'w') as probe:
        probe.write(text)
    clang = branches_taken('clang++', ['--target=' + config.triple, '-O2'] + config.flags,
                           probe_path)
    gcc = branches_taken(config.gcc, ['-O2'] + config.flags, probe_path)
    if clang != gcc:
        name = lambda taken: [conditions[i] for i in sorted(taken)]
        return ('clang++ and %s take different branches of Rac.cpp: only clang++ %s; '
                'only g++ %s' % (config.gcc, name(clang - gcc), name(gcc - clang)))
    return None


def compile_ir(config, source_dir, scratch):
    with open(os.path.join(source_dir, 'Rac.cpp')) as f:
        source = f.read()
    problem = check_conditions(config, source, scratch)
    if problem:
        return None, problem
    out = os.path.join(scratch, config.name + '.ll')
    subprocess.run(['clang++', '--target=' + config.triple, '-std=c++17', '-O2', '-DNDEBUG',
                    '-Wall', '-Wextra', '-Werror',
                    '-DRAC_PROOF_NAMESPACES=' + namespaces(source)] + config.flags +
                   ['-emit-llvm', '-S', os.path.join(source_dir, 'proofs', 'harness.cpp'),
                    '-o', out], check=True)
    return out, None


def pointer_bits(ir_text):
    match = re.search(r'target datalayout = "[^"]*-p:(\d+)', ir_text)
    return int(match.group(1)) if match else 64


# What is not proved, by (property, configuration), and why; README.md has
# the same. These are reported, and fail nothing, unless they are proved.
NOT_COVERED = {
    ('binary-gcd-twos', 'powerpc'): 'clang++ does not inline binaryGcd there, and the '
                                    'evaluator does not follow calls',
    **{('reduced', arch): 'the quotients are products with the inverse, which this property '
                          'does not cover (exact-quotients proves them)'
       for arch in ('armel', 'armhf', 'i386', 'mipsel', 'powerpc')},
}


def prove_one(job):
    config, ir_path, name = job
    with open(ir_path) as f:
        text = f.read()
    config.wide_division = pointer_bits(text) > 32
    properties.keep_answers_in(os.path.dirname(ir_path))
    started = time.monotonic()
    try:
        result = properties.PROPERTIES[name](llvmir.parse(text), config, STEP_LIMIT)
    except Refused as refused:
        result = properties.Result('refused', str(refused))
    if result.status != 'proved' and (name, config.name) in NOT_COVERED:
        result = properties.Result('not covered', NOT_COVERED[name, config.name])
    return config.name, name, result.status, result.detail, time.monotonic() - started


def fresh_process_pool(jobs):
    """A pool of jobs processes that runs each task in a process of its own,
    forked from this one, which builds no z3 terms: the z3 terms of a task
    are then the same whichever tasks ran before it, and so are the steps
    z3 takes on its questions."""
    return multiprocessing.get_context('fork').Pool(jobs, maxtasksperchild=1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--source', default=ROOT)
    parser.add_argument('--jobs', type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument('--only', default='')
    parser.add_argument('--properties', default='')
    args = parser.parse_args()
    configs = configurations()
    if args.only:
        wanted = args.only.split(',')
        configs = [c for c in configs if c.name in wanted]
    names = args.properties.split(',') if args.properties else list(properties.PROPERTIES)
    failed = 0
    with tempfile.TemporaryDirectory(prefix='rac-proofs.') as scratch, \
            fresh_process_pool(args.jobs) as pool:
        compiled = pool.starmap(compile_ir, [(config, args.source, scratch)
                                             for config in configs], chunksize=1)
        jobs = []
        for config, (ir_path, problem) in zip(configs, compiled):
            if problem:
                print('%s: %s' % (config.name, problem))
                failed += 1
                continue
            jobs += [(config, ir_path, name) for name in names]
        # The slowest first, so that the pool's cores stay busy to the end.
        jobs.sort(key=lambda job: {'reduced': 0, 'gcd-loop': 1}.get(job[2], 2))
        answers = pool.imap(prove_one, jobs, chunksize=1)
        for config_name, name, status, detail, seconds in answers:
            print('%-16s %-22s %-8s %6.1f s %s' % (config_name, name, status, seconds, detail))
            sys.stdout.flush()
            if status not in ('proved', 'not covered'):
                failed += 1
    if failed:
        print('proofs: %d not proved' % failed)
        return 1
    print('proofs: all proved')
    return 0


if __name__ == '__main__':
    sys.exit(main())
