#!/usr/bin/env python3
"""Writes the computed tables of the content set:

- streaming/PokerData.txt: the first ten one-suit deals of a new player, each a
  permutation of the card numbers 0..103, picked from seeded random deals that
  a plain greedy player wins, so a beginner's first games can be won;
- assets/builds/local/levels/solitaire_daily_datas.csv in the local pack: one
  deal of 52 card numbers (1..52) per line, a year of days;
- assets/builds/config/theme_colors.json in the config pack: the interface
  colours of each table background, for every identifier 0..20 (the message
  dialog asks for the background after the chosen one, wrapping above 19).

Usage: make_tables.py <content folder>
"""
import json
import os
import random
import sys

COLUMNS = 10
SEED_DEALS = 20240601
SEED_DAILY = 20240602


def deal(order):
    """Lays a 104-card order out as the table deals it: positions 103..50 go
    row by row into the ten columns (the last card of each face up), positions
    0..49 form five stock piles of ten."""
    cols = [[] for _ in range(COLUMNS)]
    for i in range(103, 49, -1):
        k = 103 - i
        cols[k % COLUMNS].append([order[i] % 13 + 1, False])
    for c in cols:
        c[-1][1] = True
    stock = []
    for g in range(5):
        # Highest pile first; its top card (position 10g+9) goes to column 0.
        stock.append([order[10 * g + 9 - k] % 13 + 1 for k in range(COLUMNS)])
    stock.reverse()
    return cols, stock


def run_start(col):
    """Index where the descending face-up run at the column's end begins."""
    i = len(col) - 1
    while i > 0 and col[i - 1][1] and col[i - 1][0] == col[i][0] + 1:
        i -= 1
    return i


def collect(cols):
    done = 0
    for c in cols:
        if len(c) >= 13 and c[-1][0] == 1:
            start = run_start(c)
            if len(c) - start >= 13 and c[-13][0] == 13 and c[-13][1]:
                del c[-13:]
                if c and not c[-1][1]:
                    c[-1][1] = True
                done += 1
    return done


def best_move(cols, seen):
    """A greedy choice: reveal hidden cards first, then join runs, never a
    move back into a state already seen."""
    best = None
    for s, src in enumerate(cols):
        if not src:
            continue
        start = run_start(src)
        for i in range(start, len(src)):
            head = src[i][0]
            reveals = i > 0 and not src[i - 1][1]
            empties = i == 0
            for t, dst in enumerate(cols):
                if t == s:
                    continue
                if dst:
                    if dst[-1][0] != head + 1:
                        continue
                    score = 10 + (len(src) - i)
                else:
                    # Moving a whole column into an empty one gains nothing.
                    if i == 0:
                        continue
                    score = 1 + (len(src) - i) * 0.1
                if reveals:
                    score += 100
                if empties:
                    score += 50
                # Breaking a longer run to move a part of it is rarely right.
                if i > start and dst and src[i - 1][0] == head + 1:
                    score -= 8
                key = state_after(cols, s, i, t)
                if key in seen:
                    continue
                if best is None or score > best[0]:
                    best = (score, s, i, t, key)
    return best


def state_after(cols, s, i, t):
    new = [list(map(tuple, c)) for c in cols]
    moved = new[s][i:]
    del new[s][i:]
    new[t].extend(moved)
    return tuple(tuple(c) for c in new)


def play(order):
    cols, stock = deal(order)
    seen = set()
    collected = 0
    for _ in range(2000):
        collected += collect(cols)
        if collected == 8:
            return True
        mv = best_move(cols, seen)
        if mv and mv[0] >= 10:
            _, s, i, t, key = mv
            seen.add(key)
            moved = cols[s][i:]
            del cols[s][i:]
            cols[t].extend(moved)
            if cols[s] and not cols[s][-1][1]:
                cols[s][-1][1] = True
            continue
        if stock:
            # The stock deals only onto ten non-empty columns: fill gaps first.
            if any(not c for c in cols):
                if mv:
                    _, s, i, t, key = mv
                    seen.add(key)
                    moved = cols[s][i:]
                    del cols[s][i:]
                    cols[t].extend(moved)
                    if cols[s] and not cols[s][-1][1]:
                        cols[s][-1][1] = True
                    continue
                return False
            row = stock.pop(0)
            for c, rank in zip(cols, row):
                c.append([rank, True])
            seen.clear()
            continue
        if mv:
            _, s, i, t, key = mv
            seen.add(key)
            moved = cols[s][i:]
            del cols[s][i:]
            cols[t].extend(moved)
            if cols[s] and not cols[s][-1][1]:
                cols[s][-1][1] = True
            continue
        return False
    return False


def easy_deals(count):
    rng = random.Random(SEED_DEALS)
    deals, tried = [], 0
    while len(deals) < count:
        order = list(range(104))
        rng.shuffle(order)
        tried += 1
        if play(order):
            deals.append(order)
    return deals, tried


# Title, title decoration, button, cancel button and highlight colours per
# table background 1..4; other identifiers repeat them in turn.
BACKGROUND_COLORS = {
    1: ("#2E7D4F", "#1F5E3A", "#3DAE6B", "#E5484D", "#A8F0C6"),
    2: ("#1E6A9A", "#134A70", "#2B8ED6", "#E5484D", "#9FDCFF"),
    3: ("#84325E", "#5E1F42", "#C04A86", "#E5484D", "#F5B3D6"),
    4: ("#3C4656", "#262D38", "#5B7088", "#E5484D", "#C9D6E6"),
}
ROLES = ("title_color", "title_pattern", "btn_color", "btn_cancel_color", "light_color")


def theme_colors():
    rows = []
    for ident in range(21):
        colors = BACKGROUND_COLORS[(ident - 1) % 4 + 1 if ident > 0 else 1]
        row = {"theme_type": str(ident)}
        row.update(zip(ROLES, colors))
        rows.append(json.dumps(row))
    return "[\n  " + ",\n  ".join(rows) + "\n]\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_tables.py <content folder>")
    content = sys.argv[1]
    deals, tried = easy_deals(10)
    records = [{"PokerData": ",".join(str(v) for v in d)} for d in deals]
    write(os.path.join(content, "streaming", "PokerData.txt"), json.dumps(records, indent=1) + "\n")
    print(f"PokerData.txt: 10 deals won by the greedy player out of {tried} tried")

    rng = random.Random(SEED_DAILY)
    lines = []
    for _ in range(366):
        d = list(range(1, 53))
        rng.shuffle(d)
        lines.append(",".join(str(v) for v in d))
    write(os.path.join(content, "packs", "local", "assets", "builds", "local", "levels",
                       "solitaire_daily_datas.csv"), "\n".join(lines) + "\n")
    write(os.path.join(content, "packs", "config", "assets", "builds", "config", "theme_colors.json"),
          theme_colors())


if __name__ == "__main__":
    main()
