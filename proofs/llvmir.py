# SPDX-License-Identifier: MIT
"""Reads the text form of LLVM IR, as clang++ 14 writes it, into functions,
blocks and instructions. Only what the evaluator needs is kept: each
instruction is its result's name, its opcode and the rest of its text, which
the evaluator takes apart itself, so that an instruction it does not know is
refused there by name."""

import re

_DEFINE = re.compile(r'^define [^@]*@("?[^"(]+"?)\((.*)\{$')
_LABEL = re.compile(r'^([\w.$-]+):(\s|$)')
_ASSIGN = re.compile(r'^(%[\w.$-]+) = (.*)$')
_GLOBAL = re.compile(r'^(@[\w.$-]+) = (.*)$')


class Instruction:
    def __init__(self, result, opcode, text, line):
        self.result = result  # '%7', or None
        self.opcode = opcode  # 'add', 'call', 'br', ...
        self.text = text  # the whole instruction after "%7 = "
        self.line = line

    def __repr__(self):
        return (self.result + ' = ' if self.result else '') + self.text


class Block:
    def __init__(self, label):
        self.label = label
        self.instructions = []

    def successors(self):
        return re.findall(r'label (%[\w.$-]+)', self.instructions[-1].text)


class Function:
    def __init__(self, name, params):
        self.name = name
        self.params = params  # [(type, name)]
        self.blocks = {}
        self.order = []

    @property
    def entry(self):
        return self.blocks[self.order[0]]

    def loops(self):
        """The back edges (latch, header) of the control flow from the entry,
        found by a depth-first search."""
        back, on_path, done = [], set(), set()

        def visit(label):
            on_path.add(label)
            for succ in self.blocks[label].successors():
                if succ in on_path:
                    back.append((label, succ))
                elif succ not in done:
                    visit(succ)
            on_path.discard(label)
            done.add(label)

        visit(self.order[0])
        return back

    def loop_body(self, latch, header):
        """The blocks of the natural loop of the back edge latch -> header."""
        preds = {label: [] for label in self.order}
        for label in self.order:
            for succ in self.blocks[label].successors():
                preds[succ].append(label)
        body, work = {header, latch}, [latch]
        while work:
            label = work.pop()
            if label == header:
                continue
            for pred in preds[label]:
                if pred not in body:
                    body.add(pred)
                    work.append(pred)
        return body

    def instruction_count(self, labels, opcode_pattern):
        return sum(
            1 for label in labels for ins in self.blocks[label].instructions
            if re.search(opcode_pattern, ins.text))


class Module:
    def __init__(self):
        self.functions = {}
        self.globals = {}  # '@name' -> definition text


def split_top(text, sep=','):
    """Splits text at sep where no bracket of any kind is open."""
    parts, depth, current, quoted = [], 0, [], False
    for ch in text:
        if ch == '"':
            quoted = not quoted
        if not quoted:
            if ch in '([{<':
                depth += 1
            elif ch in ')]}>':
                depth -= 1
            elif ch == sep and depth == 0:
                parts.append(''.join(current).strip())
                current = []
                continue
        current.append(ch)
    if ''.join(current).strip():
        parts.append(''.join(current).strip())
    return parts


def _strip_metadata(text):
    # ", !tbaa !9", ", !llvm.loop !25", " #11" (attribute groups after a call).
    text = re.sub(r',\s*!\w[\w.]*\s+!\d+', '', text)
    text = re.sub(r'\s+#\d+\b', '', text)
    return text.strip()


def _balanced(text):
    """text up to the parenthesis that closes the one before it."""
    depth = 1
    for i, ch in enumerate(text):
        depth += {'(': 1, ')': -1}.get(ch, 0)
        if depth == 0:
            return text[:i]
    raise ValueError('unbalanced parameters: ' + text)


def _params(text):
    params = []
    for part in split_top(text):
        words = part.split()
        if words and words[-1].startswith('%'):
            params.append((words[0], words[-1]))
    return params


def parse(text):
    module, function, block = Module(), None, None
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split(' ; ')[0].rstrip() if not raw.lstrip().startswith(';') else ''
        if function is None:
            match = _DEFINE.match(line)
            if match:
                function = Function(match.group(1).strip('"'),
                                    _params(_balanced(match.group(2))))
                block = None
                continue
            match = _GLOBAL.match(line)
            if match:
                module.globals[match.group(1)] = match.group(2)
            continue
        if line == '}':
            module.functions[function.name] = function
            function = None
            continue
        stripped = line.strip()
        if not stripped:
            continue
        match = _LABEL.match(stripped)
        if match and not line.startswith(' '):
            block = Block('%' + match.group(1))
            function.blocks[block.label] = block
            function.order.append(block.label)
            continue
        if block is None:
            # The entry block's label is the number after the parameters'.
            block = Block('%' + str(len(function.params)))
            function.blocks[block.label] = block
            function.order.append(block.label)
        match = _ASSIGN.match(stripped)
        result, body = (match.group(1), match.group(2)) if match else (None, stripped)
        body = _strip_metadata(body)
        words = body.split()
        opcode = words[0]
        if opcode in ('tail', 'musttail', 'notail'):
            opcode = words[1]
        block.instructions.append(Instruction(result, opcode, body, number))
    return module
