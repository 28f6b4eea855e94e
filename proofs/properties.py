# SPDX-License-Identifier: MIT
"""The properties proved of Rac.cpp's pieces, each stated from what the piece
is for (a count of trailing zeros, a magnitude, the binary gcd's step, exact
integer arithmetic), never from how the code computes it, and each checked
by z3 on every path the evaluator finds through the piece's IR.

A property is proved when z3 finds no input that meets its preconditions and
gives a wrong result, a poison result or undefined behaviour on some path;
otherwise the input it finds is the counterexample."""

import fcntl
import hashlib
import json
import os
import time

import z3

import x86asm
from evaluator import ODD_GCD, Evaluator, Refused, Val, ctz

INT_MAX = 2147483647
# The largest magnitude the operators hand to the reduction: 2 * (2^31 - 1)^2.
LARGEST_FORMED = 2 * INT_MAX * INT_MAX


class Result:
    def __init__(self, status, detail='', seconds=0.0):
        self.status = status  # 'proved', 'refuted', 'unknown' or 'refused'
        self.detail = detail
        self.seconds = seconds


# --- the reference definitions ---------------------------------------------


def is_ctz(x, r):
    """r (any width) counts the trailing zeros of x: bit r of x is set and
    every bit below it is clear."""
    r = z3.ZeroExt(x.size() - r.size(), r) if r.size() < x.size() else r
    one = z3.BitVecVal(1, x.size())
    return z3.And(z3.ULT(r, x.size()), z3.LShR(x, r) & one == one, x & ((one << r) - one) == 0)


def absolute(x, width):
    """|x| for a signed x, one bit wider, so that the least value has one."""
    wide = z3.SignExt(1, x)
    return z3.If(x < 0, -wide, wide)


def below_top(x):
    return z3.Extract(x.size() - 1, x.size() - 1, x) == 0


def odd(x):
    return z3.Extract(0, 0, x) == 1


def gcd_state(a, b):
    """The values the gcd loop holds: odd and below 2^63."""
    return z3.And(odd(a), odd(b), below_top(a), below_top(b))


def step(a, b, twos):
    """One step of the binary gcd on a != b, given that twos counts the
    trailing zeros of |a - b|: (the odd part of |a - b|, the smaller value),
    and the condition twos must meet."""
    difference = z3.If(z3.UGT(a, b), a - b, b - a)
    smaller = z3.If(z3.ULT(a, b), a, b)
    return z3.LShR(difference, twos), smaller, is_ctz(difference, twos)


def exits_right(a, b, r, twos):
    """r is a right result for the loop at state (a, b): a itself when the
    two are equal, or else the new a after the step when the step leaves 1
    or two equal values. With the lemma that a step keeps the gcd, that is
    the gcd of a and b."""
    new_a, new_b, counted = step(a, b, twos)
    return z3.If(a == b, r == a,
                 z3.Implies(counted, z3.And(r == new_a, z3.Or(new_a == 1, new_a == new_b))))


def newton_inverse(d):
    """The inverse of an odd d modulo 2^64 by Newton's iteration from a start
    right in the low 5 bits, four rounds, each squaring the error."""
    x = (3 * d) ^ 2
    e = 1 - d * x
    for _ in range(4):
        x = x * (1 + e)
        e = e * e
    return x


# --- checking ---------------------------------------------------------------


def _value_text(model, var):
    """name=value, and the value as signed beside it when its top bit is set."""
    value = model.eval(var, model_completion=True).as_long()
    width = var.size()
    if value >> (width - 1):
        return '%s=%d (%d)' % (var, value, value - (1 << width))
    return '%s=%d' % (var, value)


def _extension(term):
    """(signed, width) when term is a sign or zero extension, else None."""
    for kind, signed in ((z3.Z3_OP_SIGN_EXT, True), (z3.Z3_OP_ZERO_EXT, False)):
        if z3.is_app_of(term, kind):
            return signed, term.arg(0).size()
    return None


def subterms(goal):
    """Every distinct subterm of goal, goal itself among them, each once."""
    seen, work = set(), [goal]
    while work:
        term = work.pop()
        if term.get_id() in seen:
            continue
        seen.add(term.get_id())
        work.extend(term.children())
        yield term


def abstract_products(goal):
    """goal with each product of two extended values (a product of parts)
    replaced by a variable of its own that holds only the product's range:
    the same variable for a * b and b * a. A goal without a model then has
    none before either, and z3 is spared reasoning about multipliers where
    only the range counts."""
    products = {}
    for term in subterms(goal):
        if not z3.is_app_of(term, z3.Z3_OP_BMUL) or term.num_args() != 2:
            continue
        left, right = _extension(term.arg(0)), _extension(term.arg(1))
        if left and right and left[0] == right[0]:
            key = tuple(sorted((term.arg(0).get_id(), term.arg(1).get_id())))
            products.setdefault(key, []).append((term, left, right))
    pairs, ranges = [], []
    for number, uses in enumerate(products.values()):
        term, (signed, left), (_, right) = uses[0]
        width = term.size()
        if left + right > width:
            continue
        var = z3.BitVec('product%d' % number, width)
        if signed:
            # The least value of one times the largest of the other, and the
            # product of the two least values.
            low = -max((1 << (left - 1)) * ((1 << (right - 1)) - 1),
                       ((1 << (left - 1)) - 1) * (1 << (right - 1)))
            high = 1 << (left + right - 2)
            ranges.append(z3.And(var >= low, var <= high))
        else:
            ranges.append(z3.ULE(var, z3.BitVecVal(((1 << left) - 1) * ((1 << right) - 1),
                                                   width)))
        pairs += [(use, var) for use, _, _ in uses]
    if not pairs:
        return goal
    return z3.And(z3.substitute(goal, *pairs), *ranges)


def _has_functions(goal):
    """Whether goal applies an uninterpreted function (the gcd's, a
    quotient's)."""
    return any(z3.is_app(term) and term.num_args() > 0 and
               term.decl().kind() == z3.Z3_OP_UNINTERPRETED for term in subterms(goal))


# Where check() keeps the answers of one run (None: nowhere), see
# keep_answers_in.
_answers = {'directory': None}


def keep_answers_in(directory):
    """Has check() keep each answer in directory and answer a question found
    there from it: the processes of one run that share the directory ask z3
    each question once, though configurations whose IR is the same give the
    same questions."""
    _answers['directory'] = directory


def _answered_once(key, ask):
    """ask()'s Result for the question named key, from the directory of
    answers when some process has answered it already. A lock on the key
    makes a process that asks while another is answering wait for that
    answer instead of asking z3 too."""
    directory = _answers['directory']
    if directory is None:
        return ask()
    path = os.path.join(directory, 'answer-' + key)
    with open(path + '.lock', 'a') as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.exists(path):
            with open(path) as kept:
                status, detail = json.load(kept)
            return Result(status, detail)
        result = ask()
        with open(path, 'w') as kept:
            json.dump([result.status, result.detail], kept)
        return result


def check(name, goal, inputs, step_limit):
    """Proves that bad (the negation of the property with every undefined
    behaviour) has no model; else names the counterexample's inputs. z3
    gives up after step_limit of its own steps (its rlimit): a count, which
    ends each question at the same point on any machine under any load,
    where a time limit would end it earlier on a busy one."""
    # In a context of its own z3 numbers the goal's terms in the goal's own
    # order, so that the question's text, and the steps z3 takes to answer
    # it, do not depend on what the process built before.
    context = z3.Context()
    goal = abstract_products(goal).translate(context)
    inputs = [v.translate(context) for v in inputs]
    # z3's solver for bit-vectors answers most questions of bit-vectors
    # alone faster; it is not made for uninterpreted functions, and on
    # reduced it gave no answer within minutes.
    if _has_functions(goal):
        solver = z3.Solver(ctx=context)
    else:
        solver = z3.SolverFor('QF_BV', ctx=context)
    solver.set('rlimit', step_limit)
    solver.add(goal)
    question = repr((name, [str(v) for v in inputs], step_limit, solver.to_smt2()))
    key = hashlib.sha256(question.encode()).hexdigest()
    return _answered_once(key, lambda: _answer(solver, name, inputs))


def _answer(solver, name, inputs):
    started = time.monotonic()
    answer = solver.check()
    seconds = time.monotonic() - started
    if answer == z3.unsat:
        return Result('proved', '', seconds)
    if answer == z3.sat:
        model = solver.model()
        return Result('refuted', name + ': counterexample ' +
                      ' '.join(_value_text(model, v) for v in inputs), seconds)
    return Result('unknown', name + ': z3 gave no answer (%s)' % solver.reason_unknown(), seconds)


def failing(outcomes, ok):
    """The condition that some path goes wrong: meets undefined behaviour
    or ends as ok does not allow."""
    return z3.Or([z3.And(o.cond, z3.Or(o.ub, z3.Not(ok(o)))) for o in outcomes])


def _evaluator(module, name, summarise=False):
    if name not in module.functions:
        raise Refused('the IR has no function %s' % name)
    return Evaluator(module, module.functions[name], x86asm.models(module), summarise)


def _bits(name, width):
    return z3.BitVec(name, width)


# --- the properties ----------------------------------------------------------


def count_trailing_zeros(module, config, step_limit):
    x = _bits('x', 64)
    outcomes = _evaluator(module, 'proof_countTrailingZeros').run([Val(x)])
    ok = lambda o: z3.And(o.kind == 'ret', is_ctz(x, o.value.bits))
    return check('countTrailingZeros', z3.And(x != 0, failing(outcomes, _kind(ok))), [x],
                 step_limit)


def _kind(ok, kinds=('ret',)):
    """ok, for the outcomes of the kinds given; any other kind is wrong."""
    return lambda o: ok(o) if o.kind in kinds else z3.BoolVal(False)


def magnitudes(module, config, step_limit):
    results = []
    for name, width in (('proof_magnitudeWide', 64), ('proof_magnitudePart', 32)):
        x = _bits('x', width)
        outcomes = _evaluator(module, name).run([Val(x)])
        ok = lambda o: z3.ZeroExt(1, o.value.bits) == absolute(x, width)
        results.append(check('magnitude(%d bits)' % width, failing(outcomes, _kind(ok)), [x],
                             step_limit))
    return combine(results)


def combine(results):
    seconds = sum(r.seconds for r in results)
    for status in ('refused', 'refuted', 'unknown'):
        bad = [r for r in results if r.status == status]
        if bad:
            return Result(status, '; '.join(r.detail for r in bad), seconds)
    return Result('proved', '', seconds)


def binary_gcd_twos(module, config, step_limit):
    a, b = _bits('a', 64), _bits('b', 64)
    outcomes = _evaluator(module, 'proof_binaryGcdTwos', summarise=True).run([Val(a), Val(b)])
    ok = lambda o: is_ctz(a | b, o.value.bits)
    return check('binaryGcd power of two', z3.And(a != 0, b != 0, failing(outcomes, _kind(ok))),
                 [a, b], step_limit)


def sign_of_difference(module, config, step_limit):
    sz, n, a_sz, a_n = (_bits(name, 32) for name in ('sz', 'n', 'aSz', 'aN'))
    outcomes = _evaluator(module, 'proof_signOfDifference').run(
        [Val(sz), Val(n), Val(a_sz), Val(a_n)])
    least = z3.BitVecVal(1 << 31, 32)
    valid = z3.And(sz != least, n != least, n != 0, a_sz != least, a_n != least, a_n != 0)
    # Each product of two parts is exact in 64 bits; their difference in 65.
    product = lambda p, q: z3.SignExt(1, z3.SignExt(32, p) * z3.SignExt(32, q))
    cross = product(sz, a_n) - product(a_sz, n)

    def sign(v):
        return z3.If(v < 0, z3.BitVecVal(-1, 2), z3.If(v == 0, z3.BitVecVal(0, 2),
                                                         z3.BitVecVal(1, 2)))


    flipped = z3.Xor(n < 0, a_n < 0)
    ok = lambda o: sign(o.value.bits) == z3.If(flipped, -sign(cross), sign(cross))
    return check('signOfDifference', z3.And(valid, failing(outcomes, _kind(ok))),
                 [sz, n, a_sz, a_n], step_limit)


def exact_quotients(module, config, step_limit):
    """Each quotient is the exact one, for an odd divisor of both values.
    Where the IR divides, z3 reads it as it stands; where it multiplies by
    the Newton inverse (32-bit targets), see newton_lemmas."""
    a, b, d = _bits('a', 64), _bits('b', 64), _bits('odd', 64)
    pre = z3.And(odd(d), z3.URem(a, d) == 0, z3.URem(b, d) == 0)
    results = []
    for name, value in (('proof_exactQuotientFirst', a), ('proof_exactQuotientSecond', b)):
        outcomes = _evaluator(module, name).run([Val(a), Val(b), Val(d)])
        if config.wide_division:
            ok = lambda o: o.value.bits == z3.UDiv(value, d)
            results.append(check(name, z3.And(pre, failing(outcomes, _kind(ok))), [a, b, d],
                                 step_limit))
        else:
            results.append(newton_lemmas(name, outcomes, value, d, a, b, step_limit))
        if results[-1].status != 'proved':
            break  # refuted already: the second quotient would tell no more
    return combine(results)


def newton_lemmas(name, outcomes, value, d, a, b, step_limit):
    """The quotient by multiplying with the inverse, in four steps that z3
    each proves (one 64-bit product chain at once it does not): the IR's
    result is value * newton_inverse(d) with no undefined behaviour; a
    Newton round squares the error (a polynomial identity mod 2^64); the
    start is right in the low 5 bits; an error that is 0 mod 32 is 0 after
    four squarings. Then d * newton_inverse(d) = 1 and value * inverse is
    the exact quotient when d divides value."""
    results = []
    ok = lambda o: o.value.bits == value * newton_inverse(d)
    results.append(check(name + ' is the product with the Newton inverse',
                         z3.And(odd(d), failing(outcomes, _kind(ok))), [a, b, d], step_limit))
    x, e, q = _bits('x', 64), _bits('e', 64), _bits('q', 64)
    results.append(check('a Newton round squares the error',
                         z3.Not(1 - d * (x * (1 + (1 - d * x))) == (1 - d * x) * (1 - d * x)),
                         [d, x], step_limit))
    start = (3 * d) ^ 2
    results.append(check('the start is right in 5 bits',
                         z3.And(odd(d), z3.Extract(4, 0, 1 - d * start) != 0), [d], step_limit))
    e16 = e
    for _ in range(4):
        e16 = e16 * e16
    results.append(check('an error 0 mod 32 is 0 after four squarings',
                         z3.And(z3.Extract(4, 0, e) == 0, e16 != 0), [e], step_limit))
    results.append(check('a product with the inverse is the exact quotient',
                         z3.And(d * x == 1, (q * d) * x != q), [q, d, x], step_limit))
    return combine(results)


def gcd_loop(module, config, step_limit):
    """One pass of the gcd loop, by induction at its head: from any state of
    two odd values below 2^63 (and, for the C++ loop, which clang++ enters
    only when they differ, unequal), a pass either ends with a right result
    or comes back with the state the step gives: the smaller value and the
    odd part of the difference, again odd, below 2^63 and unequal, their sum
    smaller (so the loop ends). The entry gets to the head with the inputs,
    or ends right."""
    function = module.functions.get('proof_oddGcd')
    if function is None:
        raise Refused('the IR has no function proof_oddGcd')
    found = x86asm.gcd_asm(function)
    if found:
        return combine([_asm_gcd_loop(found, step_limit), _asm_gcd_call(module, step_limit)])
    return _cpp_gcd_loop(module, function, step_limit)


def _loop_shape(function):
    """The loop's head, after checking that the function has one loop that
    counts trailing zeros once a pass: an unrolled or split loop fails here."""
    loops = function.loops()
    if len(loops) != 1:
        raise Refused('the gcd loop has changed shape: %d back edges, not 1' % len(loops))
    latch, header = loops[0]
    body = function.loop_body(latch, header)
    counts = function.instruction_count(
        body, r'@llvm\.cttz|kDeBruijnPositions|"tzcnt|@llvm\.ctlz')
    if counts != 1:
        raise Refused('the gcd loop has changed shape: %d counts of trailing zeros a pass, '
                      'not 1' % counts)
    return header


def _pass_goal(a, b, r_or_state, twos, kind, unequal=True):
    """What a pass must give: a right result, or the stepped state (unequal
    values, for a loop that tests for them before it comes back)."""
    if kind == 'ret':
        return exits_right(a, b, r_or_state, twos)
    new_a, new_b = r_or_state
    stepped_a, stepped_b, counted = step(a, b, twos)
    return z3.And(gcd_state(new_a, new_b), z3.Or(new_a != new_b, not unequal),
                  z3.Implies(counted, z3.And(new_a == stepped_a, new_b == stepped_b)),
                  z3.ULT(new_a + new_b, a + b))


def _cpp_gcd_loop(module, function, step_limit):
    header = _loop_shape(function)
    a0, b0, a, b, twos = (_bits(n, 64) for n in ('a0', 'b0', 'a', 'b', 'twos'))
    evaluator = _evaluator(module, 'proof_oddGcd')
    entry = evaluator.run([Val(a0), Val(b0)], stop_at={header})
    roles, meaning = _header_roles(entry, a0, b0)
    entry_ok = lambda o: (exits_right(a0, b0, o.value.bits, twos) if o.kind == 'ret' else
                          z3.And(a0 != b0, z3.Not(z3.Or([v.poison for v in o.value.values()]))))
    results = [check('gcd loop entry', z3.And(gcd_state(a0, b0), failing(entry, entry_ok)),
                     [a0, b0], step_limit)]
    env = {name: Val(a0 if role == 'a' else b0) for name, role in zip(
        [p[1] for p in function.params], ('a', 'b'))}
    for name, expression in meaning.items():
        env[name] = Val(z3.substitute(expression, (a0, a), (b0, b)))
    passes = evaluator.run(start=header, env=env, stop_at={header})

    def pass_ok(o):
        if o.kind == 'ret':
            return _pass_goal(a, b, o.value.bits, twos, 'ret')
        values = o.value
        new_a, new_b = values[roles['a']].bits, values[roles['b']].bits
        extras = [values[name].bits == z3.substitute(expression, (a0, new_a), (b0, new_b))
                  for name, expression in meaning.items() if name not in roles.values()]
        return z3.And([_pass_goal(a, b, (new_a, new_b), twos, 'stop'),
                       z3.Not(z3.Or([v.poison for v in values.values()]))] + extras)

    pre = z3.And(gcd_state(a, b), a != b, gcd_state(a0, b0))
    results.append(check('gcd loop pass', z3.And(pre, failing(passes, pass_ok)), [a, b],
                         step_limit))
    return combine(results)


def _header_roles(entry, a0, b0):
    """Which of the head's phis hold a and b (those the entry fills with the
    inputs themselves), and every phi's value as an expression of the
    inputs, the same on every path that gets there."""
    stops = [o for o in entry if o.kind == 'stop']
    if len(stops) != 1:
        raise Refused('the gcd loop has changed shape: %d ways into it, not 1' % len(stops))
    meaning = {name: value.bits for name, value in stops[0].value.items()}
    roles = {}
    for name, expression in meaning.items():
        for role, input_value in (('a', a0), ('b', b0)):
            if z3.eq(expression, input_value):
                roles[role] = name
    if sorted(roles) != ['a', 'b']:
        raise Refused('the gcd loop has changed shape: its head does not start from the inputs')
    return roles, meaning


def _asm_gcd_loop(found, step_limit):
    text, constraints = found
    a, b, twos = (_bits(n, 64) for n in ('a', 'b', 'twos'))
    scratch = [_bits('scratch%d' % i, 64) for i in range(3)]
    regs = x86asm.operand_registers(constraints, [a, b, scratch[0], scratch[1]])
    regs['%rcx'] = scratch[2]
    ends = x86asm.run(text, regs, stop_at_label='1')
    goals = []
    for kind, cond, after in ends:
        if kind == 'back':
            goal = _pass_goal(a, b, (after['$0'], after['$1']), twos, 'stop', unequal=False)
            goal = z3.And(goal, a != b)
        else:
            goal = exits_right(a, b, after['$0'], twos)
        goals.append(z3.And(cond, z3.Not(goal)))
    return check('gcd assembly pass', z3.And(gcd_state(a, b), z3.Or(goals)), [a, b], step_limit)


def _asm_gcd_call(module, step_limit):
    """proof_oddGcd hands its inputs to the assembly as its first two
    operands and returns the first output, the loop's result."""
    a, b = _bits('a', 64), _bits('b', 64)
    outcomes = _evaluator(module, 'proof_oddGcd').run([Val(a), Val(b)])
    ok = lambda o: z3.And(len(o.assumed) == 1, o.value.bits == o.assumed[0].bits)
    return check('gcd assembly call', failing(outcomes, _kind(ok)), [a, b], step_limit)


def abstract_divisions(goal):
    """goal with every unsigned division by a value that is not a constant
    replaced by an uninterpreted function of the dividend and the divisor:
    equal operands still give equal quotients, and nothing else is known
    of them, which is all a property needs that only passes quotients on.
    A goal without a model then had none before either."""
    quotient = z3.Function('quotient', z3.BitVecSort(64), z3.BitVecSort(64), z3.BitVecSort(64))
    pairs = []
    for term in subterms(goal):
        if (z3.is_app_of(term, z3.Z3_OP_BUDIV) or z3.is_app_of(term, z3.Z3_OP_BUDIV_I)) and \
                not z3.is_bv_value(term.arg(1)) and term.size() == 64:
            pairs.append((term, quotient(term.arg(0), term.arg(1))))
    return z3.substitute(goal, *pairs) if pairs else goal


def _counted(module, values):
    """Instances of count-trailing-zeros on this module, for the values
    given: the IR's count of each, where it is not 0, is the reference
    count. They help z3 where the IR inlined elsewhere builds the same
    terms; where it orders an instruction's operands otherwise (x & (0 - x)
    inlined, (0 - x) & x here, on x86-64-portable), z3 must first find the
    two equal."""
    evaluator = _evaluator(module, 'proof_countTrailingZeros')
    facts = []
    for value in values:
        for outcome in evaluator.run([Val(value)]):
            count = z3.ZeroExt(value.size() - 32, outcome.value.bits)
            facts.append(z3.Implies(z3.And(value != 0, outcome.cond), count == ctz(value)))
    return z3.And(facts)


def reduced(module, config, step_limit):
    """reduced(sz, n), for every pair the operators can form (n not 0, both
    at most 2 * (2^31 - 1)^2 in magnitude), divides both by the divisor the
    gcd gives, 2^t * g (t the trailing zeros both have, g the odd gcd the
    loop gives; 1 for a numerator of 0), raises Tulcsordulas (1) exactly
    when a quotient exceeds 2147483647, and otherwise returns the quotients
    with the signs of sz and n, never -2147483648. Where the target divides
    64-bit values, the quotient is that division, which the check treats as
    a function of its operands (the exact-quotients property proves it is
    the exact one); on 32-bit targets it is the product with the inverse,
    which this property does not cover."""
    if not config.wide_division:
        raise Refused('the quotients are products with the inverse')
    sz, n = _bits('sz', 64), _bits('n', 64)
    bound = z3.BitVecVal(LARGEST_FORMED, 64)
    pre = z3.And(n != 0, sz >= -bound, sz <= bound, n >= -bound, n <= bound)
    outcomes = _evaluator(module, 'proof_reduced', summarise=True).run([Val(sz), Val(n)],
                                                                       cond=[pre])
    magnitude = lambda v: z3.If(v < 0, -v, v)

    # The trailing zeros by the reference count, which are those of the
    # magnitudes too (a lemma proved below).
    sz_twos, n_twos = ctz(sz), ctz(n)
    sz_odd, n_odd = z3.LShR(magnitude(sz), sz_twos), z3.LShR(magnitude(n), n_twos)
    g = z3.If(sz == 0, z3.BitVecVal(1, 64), ODD_GCD(sz_odd, n_odd))
    shift = z3.If(sz == 0, z3.BitVecVal(0, 64), z3.If(z3.ULT(sz_twos, n_twos), sz_twos, n_twos))
    # What the gcd is known to be beyond its name: that of a value with
    # itself, and the same in either order.
    gcd_facts = z3.And(z3.Implies(sz_odd == n_odd, ODD_GCD(sz_odd, n_odd) == sz_odd),
                       ODD_GCD(sz_odd, n_odd) == ODD_GCD(n_odd, sz_odd))

    def ok(o):
        # A numerator of 0 leaves the parts as they are: 0, and n's magnitude.
        sz_quotient = z3.If(sz == 0, sz, z3.UDiv(z3.LShR(magnitude(sz), shift), g))
        n_quotient = z3.If(sz == 0, magnitude(n), z3.UDiv(z3.LShR(magnitude(n), shift), g))
        too_large = z3.Or(z3.UGT(sz_quotient, INT_MAX), z3.UGT(n_quotient, INT_MAX))
        if o.kind == 'throw':
            return z3.And(too_large, o.value.bits == 1)
        if o.kind != 'ret':
            return z3.BoolVal(False)
        part = lambda quotient, v: z3.Extract(31, 0, z3.If(v < 0, -quotient, quotient))
        low, high = z3.Extract(31, 0, o.value.bits), z3.Extract(63, 32, o.value.bits)
        least = z3.BitVecVal(1 << 31, 32)
        return z3.And(z3.Not(too_large), low == part(sz_quotient, sz),
                      high == part(n_quotient, n), low != least, high != least)

    same_count = z3.And(ctz(sz) == ctz(magnitude(sz)), ctz(n) == ctz(magnitude(n)))
    lemma = check('a magnitude has the trailing zeros of its value', z3.Not(same_count), [sz, n],
                  step_limit)
    goal = z3.And(pre, same_count, gcd_facts, _counted(module, [sz, n, magnitude(sz), magnitude(n)]),
                  failing(outcomes, ok))
    return combine([lemma, check('reduced', abstract_divisions(goal), [sz, n], step_limit)])


PROPERTIES = {
    'gcd-loop': gcd_loop,
    'reduced': reduced,
    'count-trailing-zeros': count_trailing_zeros,
    'magnitude': magnitudes,
    'binary-gcd-twos': binary_gcd_twos,
    'sign-of-difference': sign_of_difference,
    'exact-quotients': exact_quotients,
}
