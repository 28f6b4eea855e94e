# SPDX-License-Identifier: MIT
"""The x86-64 inline assembly of Rac.cpp, read from the IR's own asm text.

The count of trailing zeros is one tzcnt. The gcd loop is run here by a
small interpreter of the AT&T instructions it holds (mov, sub, tzcnt, cmp,
cmovb, cmovae, shr by %cl, je, jne), which refuses any other, on the
registers its constraints name; the flags are those that Intel's manual
gives each instruction (tzcnt: CF when the source is 0; sub and cmp: CF on a
borrow, ZF on a zero result; shr: by the count masked to 6 bits, the flags
unchanged when that is 0, else CF the last bit out and ZF a zero result)."""

import re

import z3

from evaluator import Agg, Refused, Val, ctz

TZCNT = '"tzcnt $1, $0"'


def _unescape(text):
    return text[1:-1].replace('\\0A', '\n').replace('\\09', '\t').replace('$$', '#')


def instructions(asm_text):
    """The asm text as (label, mnemonic, operands) lines; $N is operand N
    and #N an immediate."""
    lines = []
    for raw in _unescape(asm_text).split('\n'):
        raw = raw.strip()
        if not raw or raw.startswith('.p2align'):
            continue
        label = re.fullmatch(r'(\d+):', raw)
        if label:
            lines.append((label.group(1), None, []))
            continue
        mnemonic, _, rest = raw.partition(' ')
        lines.append((None, mnemonic, [op.strip() for op in rest.split(',')] if rest else []))
    return lines


class _State:
    def __init__(self, regs, flags, pc, cond):
        self.regs, self.flags, self.pc, self.cond = regs, flags, pc, cond

    def fork(self, pc, cond):
        return _State(dict(self.regs), dict(self.flags), pc, self.cond + [cond])


def _read(state, operand):
    if operand.startswith('#'):
        return z3.BitVecVal(int(operand[1:]), 64)
    if operand == '%cl':
        return z3.ZeroExt(56, z3.Extract(7, 0, state.regs['%rcx']))
    return state.regs[operand]


def _write(state, operand, value):
    if operand not in state.regs:
        raise Refused('the assembly writes %s, which it does not model' % operand)
    state.regs[operand] = value


def _label_at(lines, name, forward, pc):
    order = range(pc + 1, len(lines)) if forward else range(pc, -1, -1)
    for i in order:
        if lines[i][0] == name:
            return i
    raise Refused('no label %s%s' % (name, 'f' if forward else 'b'))


def run(asm_text, regs, stop_at_label):
    """Runs the asm from its start with the registers given ($0..$3, %rcx)
    and arbitrary flags. Returns (kind, cond, regs): 'back' for a jump to
    stop_at_label, 'exit' for leaving the text."""
    lines = instructions(asm_text)
    flags = {'CF': z3.Bool('asm_cf'), 'ZF': z3.Bool('asm_zf')}
    work, ends = [_State(dict(regs), flags, 0, [])], []
    while work:
        state = work.pop()
        while True:
            if state.pc >= len(lines):
                ends.append(('exit', z3.And(state.cond), state.regs))
                break
            label, mnemonic, ops = lines[state.pc]
            if label is not None:
                state.pc += 1
                continue
            jump = _jump(mnemonic, state)
            if jump is not None:
                target = ops[0]
                name, direction = target[:-1], target[-1]
                index = _label_at(lines, name, direction == 'f', state.pc)
                taken = jump
                if direction == 'b' and name == stop_at_label:
                    ends.append(('back', z3.And(state.cond + [taken]), dict(state.regs)))
                else:
                    work.append(state.fork(index, taken))
                state.cond = state.cond + [z3.Not(taken)]
                state.pc += 1
                continue
            _execute(state, mnemonic, ops)
            state.pc += 1
    return ends


def _jump(mnemonic, state):
    if mnemonic == 'je':
        return state.flags['ZF']
    if mnemonic == 'jne':
        return z3.Not(state.flags['ZF'])
    return None


def _execute(state, mnemonic, ops):
    if mnemonic == 'mov':
        _write(state, ops[1], _read(state, ops[0]))
    elif mnemonic in ('sub', 'cmp'):
        source, dest = _read(state, ops[0]), _read(state, ops[1])
        result = dest - source
        state.flags = {'CF': z3.ULT(dest, source), 'ZF': result == 0}
        if mnemonic == 'sub':
            _write(state, ops[1], result)
    elif mnemonic == 'tzcnt':
        source = _read(state, ops[0])
        count = ctz(source)
        state.flags = {'CF': source == 0, 'ZF': count == 0}
        _write(state, ops[1], count)
    elif mnemonic in ('cmovb', 'cmovae'):
        move = state.flags['CF'] if mnemonic == 'cmovb' else z3.Not(state.flags['CF'])
        _write(state, ops[1], z3.If(move, _read(state, ops[0]), _read(state, ops[1])))
    elif mnemonic == 'shr' and ops[0] == '%cl':
        count = _read(state, '%cl') & 63
        value = _read(state, ops[1])
        result = z3.LShR(value, count)
        last_out = z3.Extract(0, 0, z3.LShR(value, count - 1)) == 1
        state.flags = {'CF': z3.If(count == 0, state.flags['CF'], last_out),
                       'ZF': z3.If(count == 0, state.flags['ZF'], result == 0)}
        _write(state, ops[1], result)
    else:
        raise Refused('an x86 instruction it does not model: %s %s' % (mnemonic, ', '.join(ops)))


def operand_registers(constraints, args):
    """$0..$3 from the constraints of the gcd loop: four outputs, each tied to
    the input of its number."""
    parts = constraints.split(',')
    outputs = [p for p in parts if p.startswith('=')]
    inputs = [p for p in parts if not p.startswith('=') and not p.startswith('~')]
    if inputs != [str(i) for i in range(len(outputs))] or len(args) != len(outputs):
        raise Refused('the gcd assembly has constraints it does not model: ' + constraints)
    clobbers = [p for p in parts if p.startswith('~')]
    if '~{rcx}' not in clobbers:
        raise Refused('the gcd assembly does not name rcx as clobbered: ' + constraints)
    return {'$%d' % i: arg for i, arg in enumerate(args)}


def gcd_asm(function):
    """The (text, constraints) of the one inline assembly call in function
    that is not tzcnt, or None."""
    found = None
    for label in function.order:
        for ins in function.blocks[label].instructions:
            match = re.search(r'asm (?:sideeffect )?(".*?"), "(.*?)"\(', ins.text)
            if match and match.group(1) != TZCNT:
                if found:
                    raise Refused('more than one gcd assembly in %s' % function.name)
                found = (match.group(1), match.group(2))
    return found


def _tzcnt_model(evaluator, path, args):
    (x,) = args
    return Val(ctz(x.bits), x.poison)


def models(module=None):
    """The asm the evaluator may meet: tzcnt, and the gcd loop as its
    contract, for the text of the loop whose passes the gcd-loop property
    proves on the same module."""
    table = {TZCNT: _tzcnt_model}
    function = module.functions.get('proof_oddGcd') if module else None
    found = gcd_asm(function) if function else None
    if found:
        text, constraints = found

        def gcd_model(evaluator, path, args):
            operand_registers(constraints, args)
            result = evaluator.gcd_contract(path, args[0], args[1])
            rest = [Val(evaluator.fresh_bits(64, 'asm')) for _ in args[1:]]
            return Agg([result] + rest)

        table[text] = gcd_model
    return table
