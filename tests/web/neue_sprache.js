// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page of a tree that got a language as data (scripts/neue-sprache.sh runs this in its
// copy, SUDKO_NEUE_SPRACHE naming the language): with `?sprache=LL` the page is in it, its
// command buttons and menu titles say the catalog's texts, not English ones, and "Ende"
// leads to the language's own end page.
//     SUDKO_NEUE_SPRACHE=LL node --test tests/web/neue_sprache.js
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const SPRACHE = process.env.SUDKO_NEUE_SPRACHE;
const w = mitBrowser(h.SEITE);

// A catalog's one-line entries, German to translation, both without the mnemonics' "&".
function katalog(sprache) {
    const po = fs.readFileSync(path.join(h.WURZEL, 'po', `${sprache}.po`), 'utf8');
    const ohne = (t) => t.replace(/&/g, '');
    return new Map([...po.matchAll(/^msgid "(.+)"\nmsgstr "(.+)"$/gm)]
        .map(([, id, str]) => [ohne(id), ohne(str)]));
}

// The labels of the command buttons and the titles of the menu bar, in the page's order.
const beschriftungen = (p) => p.evaluate(() => [
    ...[...document.querySelectorAll('button.befehl')].map((b) => b.textContent),
    ...[...document.querySelectorAll('#menueleiste > .menuekopf')].map((k) => [...k.childNodes]
        .filter((n) => !(n.classList && n.classList.contains('popup')))
        .map((n) => n.textContent).join('')),
]);

test(`?sprache=${SPRACHE} shows the new language's texts`, async () => {
    assert.match(SPRACHE || '', /^[a-z]{2,3}(_[A-Z]{2})?$/, 'SUDKO_NEUE_SPRACHE names no code');
    const neu = katalog(SPRACHE), englisch = katalog('en');
    const p = await w.seite();
    await h.oeffnen(p, w.url, 1, 'de');
    const deutsch = await beschriftungen(p);
    await h.oeffnen(p, w.url, 1, SPRACHE);
    assert.equal(await p.evaluate(() => document.documentElement.lang),
        SPRACHE.replace('_', '-'));
    // Eight buttons and four titles, each the new catalog's, which are not the English ones.
    assert.equal(deutsch.length, 12);
    const erwartet = deutsch.map((t) => neu.get(t));
    assert.notDeepEqual(erwartet, deutsch.map((t) => englisch.get(t)));
    assert.deepEqual(await beschriftungen(p), erwartet);
    await h.ende(p);
    assert.ok(p.url().endsWith(`ende.${SPRACHE}.html`), p.url());
    assert.ok((await p.$eval('body', (b) => b.textContent))
        .includes(neu.get('Das Spiel ist beendet.')));
    await p.close();
});
