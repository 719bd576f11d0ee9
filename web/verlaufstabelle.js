// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The history window's numbers as a table, for the keyboard and for screen readers: a row a
// round, for every owner the value and the share, below a head that names the columns.
//
// A full history has 1200 rows of 21 cells, and a cell can hold a number of thousands of
// digits. A table element lays out and paints every cell whenever a row comes or goes, which
// takes most of a second a round. So the table is made of rows of their own, with the
// table's roles, in blocks of BLOCK rows without a role: a block is laid out and painted only
// near the part in view (content-visibility), and each column is as wide as its widest text,
// measured in the script. A round touches the first block and the last; a browser that kept
// every row apart would lay out, paint and compose 1200 of them each time. Every row stays
// in the document, and so in the accessibility tree.
'use strict';

const VerlaufsTabelle = (() => {
    const messen = document.createElement('canvas').getContext('2d');
    messen.fontKerning = 'none';
    // A text's width in the table's font, measured once. A long one is a number of thousands
    // of digits with its unit: the font's digits are all as wide and the table sets no
    // kerning, so its run of digits is as wide as that many zeros.
    const breiten = new Map();
    function textBreite(text, fett) {
        const lauf = text.length > 40 && /^([^0-9]*)([0-9]+)([^]*)$/.exec(text);
        if (lauf) {
            return textBreite(lauf[1], fett) + lauf[2].length * textBreite('0', fett) +
                   textBreite(lauf[3], fett);
        }
        const schluessel = (fett ? 'f' : 'n') + text;
        let b = breiten.get(schluessel);
        if (b === undefined) {
            messen.font = `${fett ? 'bold ' : ''}11px "Liberation Sans"`;
            b = messen.measureText(text).width;
            breiten.set(schluessel, b);
        }
        return b;
    }
    // The cell's padding and its one border, and a pixel against rounding.
    const RAND = 2 * 4 + 1 + 1;
    const zelleBreite = (text, fett) => Math.ceil(textBreite(text, fett) + RAND);

    let stil = null;
    // Column k is as wide as the table's variable --bk says.
    function spaltenStil(spalten) {
        if (stil && stil.dataset.spalten === String(spalten)) return;
        if (!stil) stil = document.head.appendChild(document.createElement('style'));
        stil.dataset.spalten = String(spalten);
        const regeln = [];
        for (let k = 0; k < spalten; ++k)
            regeln.push(`.verlaufstabelle [role="row"] > :nth-child(${k + 1}) ` +
                        `{ width: var(--b${k}, auto); }`);
        stil.textContent = regeln.join('\n');
    }

    // A text longer than this is shown only while its row is in view; a browser that lays
    // out every row shows every text.
    const LANG = CSS.supports('content-visibility', 'auto') ? 200 : Infinity;
    function zeigen(e) {
        for (const zelle of e.currentTarget.querySelectorAll('.lang'))
            zelle.textContent = e.skipped ? '' : zelle.getAttribute('aria-label');
    }
    // Rows a block, and a row's height (a line of 13 pixels, its padding and its border), which
    // a block out of view takes for each of its rows.
    const BLOCK = 50, ZEILE = 16;

    function teil(klasse, rolle, eltern, text) {
        const e = document.createElement('div');
        if (klasse) e.className = klasse;
        e.setAttribute('role', rolle);
        if (text !== undefined) e.textContent = text;
        eltern.appendChild(e);
        return e;
    }

    // A table named `titel` in `eltern`, scrolled by keyboard; `spalten` columns.
    function machen(eltern, titel, spalten) {
        spaltenStil(spalten);
        const rahmen = document.createElement('div');
        rahmen.className = 'verlaufstabelle';
        rahmen.tabIndex = 0;
        rahmen.setAttribute('role', 'region');
        rahmen.setAttribute('aria-label', titel);
        eltern.appendChild(rahmen);
        const ueberschrift = document.createElement('div');
        ueberschrift.className = 'titel';
        ueberschrift.textContent = titel;
        ueberschrift.id = `verlaufstitel-${Math.random().toString(36).slice(2)}`;
        rahmen.appendChild(ueberschrift);
        const t = teil('tabelle', 'table', rahmen);
        t.setAttribute('aria-labelledby', ueberschrift.id);
        const kopf = teil('kopf', 'rowgroup', t);
        const rumpf = teil('rumpf', 'rowgroup', t);
        // The rows, oldest first, across the blocks.
        const zeilen = [];
        function blockHoehe(b) {
            b.style.containIntrinsicHeight = `${b.childElementCount * ZEILE}px`;
        }
        const nachbar = (zeile, schritt) => zeilen[zeilen.indexOf(zeile) + schritt];
        // The widths of each row's cells, the head's first, oldest row next.
        const kopfBreiten = [];
        const zeilenBreiten = [];
        let gesetzt = [];

        // Each column as wide as its widest cell.
        function breitenSetzen() {
            const neu = kopfBreiten.slice();
            for (const z of zeilenBreiten)
                for (let k = 0; k < z.length; ++k) if (z[k] > (neu[k] || 0)) neu[k] = z[k];
            for (let k = 0; k < neu.length; ++k)
                if (neu[k] !== gesetzt[k]) t.style.setProperty(`--b${k}`, `${neu[k]}px`);
            gesetzt = neu;
        }

        // The keyboard goes from figure to figure: the arrows to the next cell, Home and End
        // to the row's first and last, Ctrl with them to the first and the latest round.
        function zelleFokussieren(zelle, ohneRollen = false) {
            if (!zelle) return;
            for (const alt of rahmen.querySelectorAll('[tabindex="-1"]')) alt.removeAttribute('tabindex');
            zelle.tabIndex = -1;
            zelle.focus({ preventScroll: ohneRollen });
        }
        rahmen.addEventListener('keydown', (e) => {
            if (e.altKey || e.metaKey || e.shiftKey) return;
            const zelle = e.target.closest('[role="cell"], [role="rowheader"]');
            if (!zelle) return;
            const zeile = zelle.parentElement;
            const spalte = Array.prototype.indexOf.call(zeile.children, zelle);
            const inZeile = (z) => z && (z.children[spalte] || z.lastElementChild);
            const ziel = {
                ArrowUp: () => inZeile(nachbar(zeile, -1)),
                ArrowDown: () => inZeile(nachbar(zeile, 1)),
                ArrowLeft: () => zelle.previousElementSibling,
                ArrowRight: () => zelle.nextElementSibling,
                Home: () => (e.ctrlKey ? inZeile(zeilen[0]) : zeile.firstElementChild),
                End: () => (e.ctrlKey ? inZeile(zeilen.at(-1)) : zeile.lastElementChild),
            }[e.key];
            if (!ziel) return;
            e.preventDefault();
            zelleFokussieren(ziel());
        });

        return {
            rahmen,
            // The keyboard on the latest round, in the column it was in (the round's first),
            // without scrolling the page.
            neuesteFokussieren() {
                const zeile = zeilen.at(-1);
                if (!zeile) return rahmen.focus({ preventScroll: true });
                const alt = rahmen.querySelector('[tabindex="-1"]');
                const spalte = alt ? Array.prototype.indexOf.call(alt.parentElement.children, alt) : 0;
                zelleFokussieren(zeile.children[Math.max(0, spalte)] || zeile.firstElementChild, true);
            },
            // The head: the columns' names.
            kopf(namen) {
                kopf.textContent = '';
                const z = teil('', 'row', kopf);
                kopfBreiten.length = 0;
                for (const name of namen) {
                    teil('', 'columnheader', z, name);
                    kopfBreiten.push(zelleBreite(name, true));
                }
                breitenSetzen();
            },
            // New rows at the end: [row's name, ...its cells' texts] each.
            anhaengen(neueZeilen) {
                const geaendert = new Set();
                for (const [name, ...texte] of neueZeilen) {
                    let block = rumpf.lastElementChild;
                    if (!block || block.childElementCount >= BLOCK) {
                        block = document.createElement('div');
                        block.className = 'block';
                        rumpf.appendChild(block);
                    }
                    const z = teil('', 'row', block);
                    teil('', 'rowheader', z, name);
                    const b = [zelleBreite(name, true)];
                    for (const text of texte) {
                        // A number of thousands of digits is the cell's name and is shown
                        // only while its block is in view: one browser builds the text of
                        // blocks whose layout it skips, which takes seconds for a whole history.
                        if (text.length > LANG) {
                            teil('lang', 'cell', z).setAttribute('aria-label', text);
                            if (!block.dataset.lang) {
                                block.dataset.lang = '1';
                                block.addEventListener('contentvisibilityautostatechange', zeigen);
                            }
                        } else {
                            teil('', 'cell', z, text);
                        }
                        b.push(zelleBreite(text, false));
                    }
                    zeilen.push(z);
                    zeilenBreiten.push(b);
                    geaendert.add(block);
                }
                for (const b of geaendert) blockHoehe(b);
                breitenSetzen();
            },
            // Drops the n oldest rows.
            abschneiden(n) {
                const weg = zeilen.splice(0, n);
                for (const z of weg) {
                    const block = z.parentElement;
                    z.remove();
                    if (!block.firstElementChild) block.remove();
                    else blockHoehe(block);
                }
                zeilenBreiten.splice(0, n);
                breitenSetzen();
            },
            leeren() {
                rumpf.textContent = '';
                zeilen.length = 0;
                zeilenBreiten.length = 0;
                breitenSetzen();
            },
            // The newest row in view.
            ansEnde() {
                rahmen.scrollTop = rahmen.scrollHeight;
            },
        };
    }

    return { machen };
})();
