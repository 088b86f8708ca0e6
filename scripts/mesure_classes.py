#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Size of the three central classes at one or more revisions: lines of their header and
# source, and how many functions their public sections declare (constructors, destructors
# and operators left out). "WT" names the working tree.
# Usage: python3 scripts/mesure_classes.py [REV ...]   (default: WT)
import re,sys,subprocess
def src(rev,path):
    if rev=='WT': return open(path).read()
    return subprocess.run(['git','show',f'{rev}:{path}'],capture_output=True,text=True).stdout
def public_count(h, cls):
    i=h.index('class '+cls)
    j=h.index('\n};',i)
    body=h[i:j]
    # walk sections
    n=0; sec='private'
    for line in body.split('\n')[1:]:
        t=line.strip()
        if t.startswith('public:'): sec='public'; continue
        if t.startswith('private:') or t.startswith('protected:'): sec='other'; continue
        if t.startswith('signals:'): sec='other'; continue
        if sec=='public' and '(' in t and not t.startswith('//') and not t.startswith('Q_') and 'operator=' not in t and not re.match(r'^~?'+cls+r'\(',t) and not t.startswith(')') and not t.startswith('{') and not t.startswith('std::function'):
            n+=1
    return n
for rev in sys.argv[1:] or ["WT"]:
    for cls,h,c in [('TPartie','game/Partie.h','game/Partie.cpp'),('TPlateau','game/Plateau.h','game/Plateau.cpp'),('TMainWindow','ui/Unit3.h','ui/Unit3.cpp')]:
        hs=src(rev,h); cs=src(rev,c)
        print(rev,cls,'lines h+cpp',len(hs.splitlines())+len(cs.splitlines()),'public functions',public_count(hs,cls))
