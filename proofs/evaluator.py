# SPDX-License-Identifier: MIT
"""A symbolic evaluator of the LLVM IR that clang++ 14 makes of Rac.cpp.

Each value is a z3 bit-vector with a poison condition beside it. The
evaluator follows every path of a function from a block, forking at each
branch, and gathers for each path its condition, the condition under which
the path meets undefined behaviour, and how it ends: a return, a throw, or
the arrival at a block it was asked to stop at. It knows the instructions
and intrinsics listed in _INSTRUCTIONS and _INTRINSICS and refuses any other,
naming it, so that nothing it does not model is read as if it were.

What LLVM makes poison: a wrapping add, sub, mul or shl marked nsw or nuw, a
shift by the width or more, an exact shift or division that drops set bits,
llvm.abs of the least value when asked, llvm.cttz and llvm.ctlz of 0 when
asked, an inbounds getelementptr outside its object, and any instruction
with a poison operand (select only through its condition and the operand it
picks). What is undefined behaviour: a branch on poison, a division by 0 or
by poison (and a signed one of the least value by -1), a load through a
poison pointer or outside the constant it reads, reaching unreachable, and
returning poison, which the properties treat alike: no path of a property
may have any of them."""

import re

import z3

from llvmir import split_top


# The greatest common divisor of two odd values below 2^63, as a function z3
# knows nothing of but what a property tells it.
ODD_GCD = z3.Function('oddGcd', z3.BitVecSort(64), z3.BitVecSort(64), z3.BitVecSort(64))


class Refused(Exception):
    """An instruction, intrinsic or shape the evaluator does not model."""


class Val:
    def __init__(self, bits, poison=None):
        self.bits = bits
        self.poison = z3.BoolVal(False) if poison is None else poison

    @property
    def width(self):
        return self.bits.size()


class Ptr:
    """A pointer into a constant global or the thrown object: a base, an
    offset in bytes (a 64-bit value) and its poison."""

    def __init__(self, base, offset, poison=None):
        self.base = base
        self.offset = offset
        self.poison = z3.BoolVal(False) if poison is None else poison


class Agg:
    def __init__(self, fields):
        self.fields = fields


class Outcome:
    def __init__(self, kind, cond, ub, value=None, env=None, block=None, assumed=None):
        self.kind = kind  # 'ret', 'throw' or 'stop'
        self.cond = cond  # when this path is taken
        self.ub = ub  # when it meets undefined behaviour
        self.value = value  # the result, the thrown value, or the stop's phi values
        self.env = env
        self.block = block
        self.assumed = assumed or []  # the loops' results it assumed, as Val


class _Path:
    def __init__(self, block, prev, env, cond, ub, memory, assumed):
        self.block, self.prev, self.env = block, prev, env
        self.cond, self.ub, self.memory, self.assumed = cond, ub, memory, assumed

    def fork(self, block, cond):
        return _Path(block, self.prev, dict(self.env), self.cond + [cond], list(self.ub),
                     dict(self.memory), list(self.assumed))


def _int_width(type_text):
    match = re.fullmatch(r'i(\d+)', type_text)
    if not match:
        raise Refused('not an integer type: ' + type_text)
    return int(match.group(1))


def take_type(text):
    """Splits 'TYPE rest' into TYPE and rest, for the types clang++ writes."""
    text = text.strip()
    if text[0] in '[{<':
        close = {'[': ']', '{': '}', '<': '>'}[text[0]]
        depth = 0
        for i, ch in enumerate(text):
            if ch == text[0]:
                depth += 1
            elif ch == close:
                depth -= 1
                if depth == 0:
                    end = i + 1
                    break
    else:
        match = re.match(r'(%"[^"]*"|[%\w.$:"()-]+?)(?=[\s*,]|$)', text)
        end = match.end()
    while end < len(text) and text[end] == '*':
        end += 1
    return text[:end], text[end:].strip()


def ctz(bits):
    """The count of trailing zeros of a bit-vector, its width for 0."""
    width = bits.size()
    result = z3.BitVecVal(width, width)
    for i in reversed(range(width)):
        result = z3.If(z3.Extract(i, i, bits) == 1, z3.BitVecVal(i, width), result)
    return result


def clz(bits):
    width = bits.size()
    result = z3.BitVecVal(width, width)
    for i in range(width):
        result = z3.If(z3.Extract(i, i, bits) == 1, z3.BitVecVal(width - 1 - i, width), result)
    return result


def _decode_array(definition):
    """The bytes of a constant [N x i8] given as c"..." or as a list."""
    match = re.search(r'\[(\d+) x i8\] c"((?:[^"\\]|\\[0-9A-Fa-f]{2}|\\\\)*)"', definition)
    if match:
        text, data, i = match.group(2), [], 0
        while i < len(text):
            if text[i] == '\\':
                data.append(int(text[i + 1:i + 3], 16))
                i += 3
            else:
                data.append(ord(text[i]))
                i += 1
        if len(data) != int(match.group(1)):
            raise Refused('a constant of the wrong length: ' + definition[:60])
        return 8, data
    match = re.search(r'\[(\d+) x i(\d+)\] \[(.*)\]', definition)
    if match:
        values = [int(item.split()[1]) for item in split_top(match.group(3))]
        return int(match.group(2)), values
    raise Refused('a global that is not a constant integer array: ' + definition[:60])


_ICMP = {
    'eq': lambda a, b: a == b, 'ne': lambda a, b: a != b,
    'ugt': z3.UGT, 'uge': z3.UGE, 'ult': z3.ULT, 'ule': z3.ULE,
    'sgt': lambda a, b: a > b, 'sge': lambda a, b: a >= b,
    'slt': lambda a, b: a < b, 'sle': lambda a, b: a <= b,
}


def _bool(cond):
    return z3.If(cond, z3.BitVecVal(1, 1), z3.BitVecVal(0, 1))


class Evaluator:
    """Evaluates one function of a module. asm_models maps the text of a
    known inline assembly statement to a function that models it, and
    summarise_loops says whether a loop met on a path is replaced by the
    contract of the gcd loop (see _summarise_loop) or refused."""

    def __init__(self, module, function, asm_models=None, summarise_loops=False):
        self.module = module
        self.function = function
        self.asm_models = asm_models or {}
        self.summarise_loops = summarise_loops
        self.headers = {header for _, header in function.loops()}
        self.fresh = 0

    # --- values -----------------------------------------------------------

    def fresh_bits(self, width, hint):
        self.fresh += 1
        return z3.BitVec('%s_%s_%d' % (self.function.name, hint, self.fresh), width)

    def operand(self, path, type_text, text):
        text = text.strip()
        if type_text.endswith('*'):
            return self._pointer_operand(path, text)
        if text.startswith('%'):
            if text not in path.env:
                raise Refused('use of %s before it is defined' % text)
            return path.env[text]
        width = _int_width(type_text)
        if text == 'true':
            return Val(z3.BitVecVal(1, 1))
        if text == 'false':
            return Val(z3.BitVecVal(0, 1))
        if text == 'poison':
            return Val(self.fresh_bits(width, 'poison'), z3.BoolVal(True))
        if text == 'undef':
            return Val(self.fresh_bits(width, 'undef'))
        if re.fullmatch(r'-?\d+', text):
            return Val(z3.BitVecVal(int(text) % (1 << width), width))
        raise Refused('an operand it does not know: %s %s' % (type_text, text))

    def _pointer_operand(self, path, text):
        if text.startswith('%'):
            return path.env[text]
        match = re.fullmatch(r'bitcast \((.*) to .*\)', text)
        if match:
            inner_type, inner = take_type(match.group(1))
            return self._pointer_operand(path, inner)
        if text.startswith('@'):
            return Ptr(text, z3.BitVecVal(0, 64))
        if text == 'null':
            return Ptr('null', z3.BitVecVal(0, 64))
        raise Refused('a pointer operand it does not know: ' + text)

    def typed(self, path, text):
        type_text, rest = take_type(text)
        return type_text, self.operand(path, type_text, rest)

    # --- running ----------------------------------------------------------

    def run(self, args=None, start=None, env=None, cond=None, stop_at=()):
        """Follows every path from start (the entry by default) with the
        parameters bound to args, or with env for a start inside the
        function, and returns their outcomes."""
        fn = self.function
        if env is None:
            env = {}
            for (type_text, name), value in zip(fn.params, args):
                env[name] = value
        first = _Path(start or fn.order[0], None, dict(env), list(cond or []), [], {}, [])
        first.skip_phis = start is not None
        outcomes, work = [], [first]
        while work:
            path = work.pop()
            self._step_block(path, stop_at, work, outcomes)
        return outcomes

    def _enter(self, path, target, cond, stop_at, work, outcomes):
        new = path.fork(target, cond)
        new.prev = path.block
        phis = self._phi_values(new, target, path.block)
        if target in stop_at:
            outcomes.append(Outcome('stop', z3.And(new.cond), z3.Or(new.ub + [z3.BoolVal(False)]),
                                    value=phis, env=new.env, block=target, assumed=new.assumed))
            return
        if target in self.headers:
            if not self.summarise_loops:
                raise Refused('a loop at %s where none is expected' % target)
            self._summarise_loop(new, target, path.block, phis)
            work.append(new)
            return
        new.env.update(phis)
        new.skip_phis = True
        work.append(new)

    def _phi_values(self, path, target, pred):
        values = {}
        for ins in self.function.blocks[target].instructions:
            if ins.opcode != 'phi':
                break
            type_text, rest = take_type(ins.text[len('phi '):])
            for incoming in re.findall(r'\[\s*([^,\]]+),\s*(%[\w.$-]+)\s*\]', rest):
                if incoming[1] == pred:
                    values[ins.result] = self.operand(path, type_text, incoming[0])
                    break
            else:
                raise Refused('%s has no value from %s' % (ins, pred))
        return values

    def _step_block(self, path, stop_at, work, outcomes):
        block = self.function.blocks[path.block]
        for ins in block.instructions:
            if ins.opcode == 'phi':
                if not getattr(path, 'skip_phis', False):
                    raise Refused('a phi reached without its predecessor: %s' % ins)
                continue
            ended = self._execute(path, ins, stop_at, work, outcomes)
            if ended:
                return
        raise Refused('block %s falls off its end' % path.block)

    def _ub(self, path, cond):
        path.ub.append(z3.And(path.cond + [cond]))

    def _finish(self, path, kind, value, outcomes):
        outcomes.append(Outcome(kind, z3.And(path.cond), z3.Or(path.ub + [z3.BoolVal(False)]),
                                value=value, env=path.env, block=path.block,
                                assumed=path.assumed))

    def _execute(self, path, ins, stop_at, work, outcomes):
        """Runs one instruction; True when it ended the path here."""
        op = ins.opcode
        if op == 'br':
            return self._branch(path, ins, stop_at, work, outcomes)
        if op == 'ret':
            rest = ins.text[len('ret '):]
            if rest == 'void':
                self._finish(path, 'ret', None, outcomes)
                return True
            _, value = self.typed(path, rest)
            self._ub(path, value.poison)
            self._finish(path, 'ret', value, outcomes)
            return True
        if op == 'unreachable':
            self._ub(path, z3.BoolVal(True))
            self._finish(path, 'unreachable', None, outcomes)
            return True
        if op == 'call' and '@__cxa_throw(' in ins.text:
            self._finish(path, 'throw', path.memory.get('exception'), outcomes)
            return True
        handler = _INSTRUCTIONS.get(op)
        if handler is None:
            raise Refused('an instruction it does not know: %s' % ins)
        result = handler(self, path, ins)
        if ins.result:
            path.env[ins.result] = result
        return False

    def _branch(self, path, ins, stop_at, work, outcomes):
        match = re.fullmatch(r'br label (%\S+)', ins.text)
        if match:
            self._enter(path, match.group(1), z3.BoolVal(True), stop_at, work, outcomes)
            return True
        match = re.fullmatch(r'br i1 (\S+), label (%\S+), label (%\S+)', ins.text)
        if not match:
            raise Refused('a branch it does not know: %s' % ins)
        cond = self.operand(path, 'i1', match.group(1))
        self._ub(path, cond.poison)
        taken = z3.simplify(cond.bits == 1)
        for target, when in ((match.group(2), taken), (match.group(3), z3.Not(taken))):
            if not z3.is_false(z3.simplify(when)):
                self._enter(path, target, when, stop_at, work, outcomes)
        return True

    # --- the gcd loop's contract ------------------------------------------

    def _summarise_loop(self, path, header, pred, phis):
        """Replaces a loop by what its passes are proved to give with the
        lemma that a pass keeps the gcd: the gcd of the two odd values it
        starts from (ODD_GCD), which is odd. The loop must have
        one exit block, and leave nothing but that value to the code after
        it; the odd values are the header's incoming values that are odd on
        every path that gets there."""
        fn = self.function
        bodies = [fn.loop_body(latch, h) for latch, h in fn.loops() if h == header]
        body = set().union(*bodies)
        exits = {succ for label in body for succ in fn.blocks[label].successors()
                 if succ not in body}
        if len(exits) != 1:
            raise Refused('the loop at %s has %d exit blocks, not 1' % (header, len(exits)))
        exit_block = exits.pop()
        defined = {ins.result for label in body for ins in fn.blocks[label].instructions}
        for label in fn.order:
            if label in body:
                continue
            for ins in fn.blocks[label].instructions:
                used = set(re.findall(r'%[\w.$-]+', ins.text)) & defined
                if used and not (label == exit_block and ins.opcode == 'phi'):
                    raise Refused('the loop at %s leaves %s to %s' % (header, used, ins))
        odd = []
        for name, value in phis.items():
            solver = z3.Solver()
            solver.add(path.cond)
            solver.add(z3.Extract(0, 0, value.bits) == 0)
            if solver.check() == z3.unsat:
                odd.append(value)
        if len(odd) != 2:
            raise Refused('the loop at %s starts from %d odd values, not 2' % (header, len(odd)))
        result = self.gcd_contract(path, odd[0], odd[1])
        exit_phis = {}
        for ins in fn.blocks[exit_block].instructions:
            if ins.opcode != 'phi':
                break
            incoming = re.findall(r'\[\s*([^,\]]+),\s*(%[\w.$-]+)\s*\]', ins.text)
            if any(label in body for _, label in incoming):
                exit_phis[ins.result] = result
        if len(exit_phis) != 1:
            raise Refused('the loop at %s leaves %d values, not 1' % (header, len(exit_phis)))
        path.block = exit_block
        path.env.update(exit_phis)
        path.skip_phis = True

    def gcd_contract(self, path, a, b):
        result = Val(ODD_GCD(a.bits, b.bits), z3.Or(a.poison, b.poison))
        g = result.bits
        path.cond += [z3.Extract(0, 0, g) == 1]
        path.assumed.append(result)
        return result


# --- the instructions -------------------------------------------------------


def _binary(self, path, ins):
    words = ins.text.split(' ', 1)
    flags = []
    rest = words[1]
    while True:
        head, _, tail = rest.partition(' ')
        if head in ('nsw', 'nuw', 'exact'):
            flags.append(head)
            rest = tail
        else:
            break
    type_text, rest = take_type(rest)
    left_text, right_text = split_top(rest)
    a = self.operand(path, type_text, left_text)
    b = self.operand(path, type_text, right_text)
    x, y = a.bits, b.bits
    width = x.size()
    poison = [a.poison, b.poison]
    op = ins.opcode
    wide = lambda v, signed: (z3.SignExt if signed else z3.ZeroExt)(width, v)
    if op in ('add', 'sub', 'mul'):
        f = {'add': lambda p, q: p + q, 'sub': lambda p, q: p - q, 'mul': lambda p, q: p * q}[op]
        result = f(x, y)
        for flag, signed in (('nsw', True), ('nuw', False)):
            if flag in flags:
                poison.append(_wraps(op, x, y, signed, wide, f))
    elif op in ('shl', 'lshr', 'ashr'):
        in_range = z3.ULT(y, width)
        poison.append(z3.Not(in_range))
        result = {'shl': lambda: x << y, 'lshr': lambda: z3.LShR(x, y), 'ashr': lambda: x >> y}[op]()
        if op == 'shl':
            if 'nuw' in flags:
                poison.append(z3.LShR(result, y) != x)
            if 'nsw' in flags:
                poison.append((result >> y) != x)
        elif 'exact' in flags:
            poison.append((x & ((z3.BitVecVal(1, width) << y) - 1)) != 0)
    elif op in ('and', 'or', 'xor'):
        result = {'and': x & y, 'or': x | y, 'xor': x ^ y}[op]
    elif op in ('udiv', 'urem', 'sdiv', 'srem'):
        self._ub(path, z3.Or(b.poison, y == 0))
        if op in ('sdiv', 'srem'):
            least = z3.BitVecVal(1 << (width - 1), width)
            self._ub(path, z3.And(x == least, y == -1))
        result = {'udiv': lambda: z3.UDiv(x, y), 'urem': lambda: z3.URem(x, y),
                  'sdiv': lambda: x / y, 'srem': lambda: z3.SRem(x, y)}[op]()
        if 'exact' in flags:
            rem = z3.URem(x, y) if op == 'udiv' else z3.SRem(x, y)
            poison.append(rem != 0)
    else:
        raise Refused('an instruction it does not know: %s' % ins)
    return Val(result, z3.Or(poison))


def _extended_from(v, signed):
    """The width v is sign- (or zero-) extended from, or its own width."""
    kind = z3.Z3_OP_SIGN_EXT if signed else z3.Z3_OP_ZERO_EXT
    if z3.is_app_of(v, kind):
        return v.arg(0).size()
    return v.size()


def _wraps(op, x, y, signed, wide, f):
    """When op on x and y leaves the range of their width. A product of two
    values extended (both signed or both unsigned) from widths that sum to
    at most the width cannot wrap, which saves z3 a double-width multiplier;
    otherwise z3's own overflow tests tell."""
    width = x.size()
    if op == 'mul':
        if _extended_from(x, signed) + _extended_from(y, signed) <= width:
            return z3.BoolVal(False)
        if signed:
            return z3.Not(z3.And(z3.BVMulNoOverflow(x, y, True), z3.BVMulNoUnderflow(x, y)))
        return z3.Not(z3.BVMulNoOverflow(x, y, False))
    return wide(f(x, y), signed) != f(wide(x, signed), wide(y, signed))


def _icmp(self, path, ins):
    match = re.fullmatch(r'icmp (\w+) (.*)', ins.text)
    predicate, rest = match.groups()
    type_text, rest = take_type(rest)
    if type_text.endswith('*'):
        raise Refused('a comparison of pointers: %s' % ins)
    left_text, right_text = split_top(rest)
    a = self.operand(path, type_text, left_text)
    b = self.operand(path, type_text, right_text)
    return Val(_bool(_ICMP[predicate](a.bits, b.bits)), z3.Or(a.poison, b.poison))


def _select(self, path, ins):
    parts = split_top(ins.text[len('select '):])
    _, cond = self.typed(path, parts[0])
    _, a = self.typed(path, parts[1])
    _, b = self.typed(path, parts[2])
    pick = cond.bits == 1
    return Val(z3.If(pick, a.bits, b.bits),
               z3.Or(cond.poison, z3.If(pick, a.poison, b.poison)))


def _cast(self, path, ins):
    match = re.fullmatch(r'(zext|sext|trunc) (.*) to (i\d+)', ins.text)
    if not match:
        raise Refused('a cast it does not know: %s' % ins)
    op, source, target_type = match.groups()
    _, value = self.typed(path, source)
    target = _int_width(target_type)
    bits = value.bits
    if op == 'trunc':
        bits = z3.Extract(target - 1, 0, bits)
    else:
        bits = (z3.ZeroExt if op == 'zext' else z3.SignExt)(target - bits.size(), bits)
    return Val(bits, value.poison)


def _freeze(self, path, ins):
    type_text, value = self.typed(path, ins.text[len('freeze '):])
    arbitrary = self.fresh_bits(value.width, 'frozen')
    return Val(z3.If(value.poison, arbitrary, value.bits))


def _bitcast(self, path, ins):
    match = re.fullmatch(r'bitcast (.*) to (.*)', ins.text)
    type_text, value = self.typed(path, match.group(1))
    if not (type_text.endswith('*') and match.group(2).endswith('*')):
        raise Refused('a bitcast of a non-pointer: %s' % ins)
    return value


def _extractvalue(self, path, ins):
    parts = split_top(ins.text[len('extractvalue '):])
    _, aggregate = self.typed(path, parts[0])
    if len(parts) != 2 or not isinstance(aggregate, Agg):
        raise Refused('an extractvalue it does not know: %s' % ins)
    return aggregate.fields[int(parts[1])]


def _getelementptr(self, path, ins):
    """An inbounds index into a constant global array of integers: poison
    outside the array (one past its end is inside)."""
    match = re.fullmatch(r'getelementptr inbounds (.*)', ins.text)
    if not match:
        raise Refused('a getelementptr that is not inbounds: %s' % ins)
    parts = split_top(match.group(1))
    array_match = re.fullmatch(r'\[(\d+) x i(\d+)\]', parts[0])
    if not array_match or len(parts) != 4:
        raise Refused('a getelementptr it does not know: %s' % ins)
    count, element_bits = int(array_match.group(1)), int(array_match.group(2))
    _, base = self.typed(path, parts[1])
    indices = [self.typed(path, part)[1] for part in parts[2:]]
    wide = [z3.SignExt(72 - index.width, index.bits) for index in indices]
    offset = wide[0] * (count * element_bits // 8) + wide[1] * (element_bits // 8)
    inside = z3.And(offset >= 0, offset <= count * element_bits // 8)
    poison = z3.Or([base.poison, z3.Not(inside)] + [index.poison for index in indices])
    return Ptr(base.base, z3.Extract(63, 0, offset), poison)


def _load(self, path, ins):
    match = re.fullmatch(r'load (i\d+), (.*?)(, align \d+)?', ins.text)
    if not match:
        raise Refused('a load it does not know: %s' % ins)
    width = _int_width(match.group(1))
    _, pointer = self.typed(path, match.group(2))
    definition = self.module.globals.get(pointer.base, '')
    if ' constant ' not in ' ' + definition:
        raise Refused('a load from %s, which is not a constant' % pointer.base)
    element_bits, data = _decode_array(definition)
    if element_bits != width:
        raise Refused('a load of i%d from an array of i%d' % (width, element_bits))
    size = width // 8
    self._ub(path, z3.Or(pointer.poison, z3.UGT(pointer.offset, (len(data) - 1) * size),
                         z3.URem(pointer.offset, size) != 0))
    value = z3.BitVecVal(data[0], width)
    for i, item in enumerate(data[1:], 1):
        value = z3.If(pointer.offset == i * size, z3.BitVecVal(item, width), value)
    return Val(value)


def _store(self, path, ins):
    match = re.fullmatch(r'store (i\d+) ([^,]+), (.*?)(, align \d+)?', ins.text)
    if not match:
        raise Refused('a store it does not know: %s' % ins)
    value = self.operand(path, match.group(1), match.group(2))
    _, pointer = self.typed(path, match.group(3))
    if pointer.base != 'exception':
        raise Refused('a store to %s, where only the thrown object is written' % pointer.base)
    path.memory['exception'] = value


def _call(self, path, ins):
    text = re.sub(r'^(tail|musttail|notail) ', '', ins.text)
    match = re.fullmatch(r'call (?:\w+ )*?(.+?) (@[\w.$]+)\((.*)\)', text)
    if match:
        name = match.group(2)
        args = [self.typed(path, arg) if not arg.startswith('metadata') else None
                for arg in split_top(match.group(3))]
        model = _INTRINSICS.get(re.sub(r'\.(i\d+|p0i8)$', '', name))
        if model is None:
            raise Refused('a call it does not know: %s' % ins)
        return model(self, path, [arg[1] for arg in args if arg])
    match = re.fullmatch(r'call (.+?) asm (?:sideeffect )?(".*?"), "(.*?)"\((.*)\)', text)
    if match:
        text = match.group(2)
        model = self.asm_models.get(text)
        if model is None:
            raise Refused('inline assembly it does not know: %s' % text)
        args = [self.typed(path, arg)[1] for arg in split_top(match.group(4))]
        return model(self, path, args)
    raise Refused('a call it does not know: %s' % ins)


def _abs(self, path, args):
    x, least_poison = args
    width = x.width
    least = z3.BitVecVal(1 << (width - 1), width)
    poison = z3.Or(x.poison, z3.And(least_poison.bits == 1, x.bits == least))
    return Val(z3.If(x.bits < 0, -x.bits, x.bits), poison)


def _count(counter):
    def model(self, path, args):
        x, zero_poison = args
        poison = z3.Or(x.poison, z3.And(zero_poison.bits == 1, x.bits == 0))
        return Val(counter(x.bits), poison)
    return model


def _min_max(pick):
    def model(self, path, args):
        a, b = args
        return Val(z3.If(pick(a.bits, b.bits), a.bits, b.bits), z3.Or(a.poison, b.poison))
    return model


def _nothing(self, path, args):
    return None


def _allocate_exception(self, path, args):
    return Ptr('exception', z3.BitVecVal(0, 64))


_INTRINSICS = {
    '@llvm.abs': _abs,
    '@llvm.cttz': _count(ctz),
    '@llvm.ctlz': _count(clz),
    '@llvm.umin': _min_max(z3.ULT),
    '@llvm.umax': _min_max(z3.UGT),
    '@llvm.smin': _min_max(lambda a, b: a < b),
    '@llvm.smax': _min_max(lambda a, b: a > b),
    '@llvm.lifetime.start': _nothing,
    '@llvm.lifetime.end': _nothing,
    '@__cxa_allocate_exception': _allocate_exception,
}

_INSTRUCTIONS = {
    **{op: _binary for op in ('add', 'sub', 'mul', 'shl', 'lshr', 'ashr', 'and', 'or', 'xor',
                              'udiv', 'urem', 'sdiv', 'srem')},
    'icmp': _icmp,
    'select': _select,
    'zext': _cast,
    'sext': _cast,
    'trunc': _cast,
    'freeze': _freeze,
    'bitcast': _bitcast,
    'extractvalue': _extractvalue,
    'getelementptr': _getelementptr,
    'load': _load,
    'store': _store,
    'call': _call,
}
