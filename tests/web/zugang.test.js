// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page for screen readers: axe-core finds no violation on the start page, in a game,
// with every dialog and message box open and with "Verlauf" open; and a short game played
// through the accessibility tree alone, by roles and names.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { before, describe, test } = require('node:test');

const { FIREFOX_LAEUFT, mitBrowser } = require('./browser.js');
const h = require('./hilfen.js');

const w = mitBrowser(h.SEITE);
const AXE = path.join(h.WURZEL, 'node_modules', 'axe-core', 'axe.min.js');

// Every violation axe-core finds on the page as it is now, one line each.
async function verstoesse(p) {
    if (!(await p.evaluate(() => typeof window.axe !== 'undefined'))) await p.addScriptTag({ path: AXE });
    const ergebnis = await p.evaluate(async () => {
        const r = await window.axe.run(document, { resultTypes: ['violations'] });
        return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    return ergebnis;
}

async function ohneVerstoss(p, was) {
    assert.deepEqual(await verstoesse(p), [], was);
}

describe('axe-core', () => {
    let p;
    before(async () => {
        p = await w.seite();
        await h.oeffnen(p, w.url, 3);
    });

    test('the start page, and the page in a game', async () => {
        await ohneVerstoss(p, 'Startseite');
        await h.menue(p, 101);
        await h.dialog(p, 1);
        await ohneVerstoss(p, 'Neues Spiel');
        await p.keyboard.type('Axel');
        await p.keyboard.press('Enter');
        await p.waitForSelector('.meldung');
        await ohneVerstoss(p, 'Meldung nach Neu');
        await h.meldung(p);
        await h.ruhig(p);
        await ohneVerstoss(p, 'im Spiel');
    });
});

// Every template with a line in each text field and two entries in each list, and the
// three kinds of message box, each shown by the page's own window code.
test('axe-core: every dialog and message box', async () => {
    const p = await w.seite();
    await h.oeffnen(p, w.url, 3);
    for (let id = 1; id <= 10; ++id) {
        await p.evaluate((n) => {
            const res = JSON.parse(Module.ccall('sudko_ressourcen', 'string', [], []));
            const v = res.vorlagen.find((x) => x.id === n);
            const felder = v.felder.map((sid) => {
                const e = v.elemente.find((x) => x.id === sid);
                return e.art === 'liste' ? { eintraege: ['Erste Zeile', 'Zweite Zeile'], folge: [0, 1], auswahl: [0] }
                                         : { text: `Zeile ${sid}`, max: 50 };
            });
            window.zu = SudkoSeite.dialog(n, felder, '');
        }, id);
        await h.dialog(p, id);
        await ohneVerstoss(p, `Dialog ${id}`);
        await p.keyboard.press('Escape');
        await p.waitForSelector('.vorlage', { hidden: true });
    }
    for (const [text, titel, stil] of [['Sie haben keinen Namen angegeben!', 'Kein Name!', 0x30],
                                       ['Sie übernehmen die Brauerei', '', 0x40],
                                       ['Möchten Sie ein Lagerhaus errichten ?', '', 0x24]]) {
        await p.evaluate((a, b, c) => { window.zu = SudkoSeite.meldung(a, b, c); }, text, titel, stil);
        await p.waitForSelector('.meldung');
        await ohneVerstoss(p, `Meldung ${stil}`);
        await p.keyboard.press('Escape');
        await p.waitForSelector('.meldung', { hidden: true });
    }
    await p.close();
});

test('axe-core: "Verlauf" open beside the game', async () => {
    const p = await w.seite();
    await h.oeffnen(p, w.url, 3);
    await h.neuesSpiel(p, 'Vera');
    await p.click('button.befehl[data-id="5"]');
    await h.ruhig(p);
    await h.menue(p, 109);
    await p.waitForSelector('.verlaufstabelle [role="row"] [role="cell"]');
    await ohneVerstoss(p, 'Verlauf');
    await p.close();
});

// The element with this role and accessible name, found through the browser's
// accessibility tree.
const rolle = (p, r, name, zeit = 5000) =>
    p.waitForSelector(`::-p-aria([name=${JSON.stringify(name)}][role="${r}"])`, { timeout: zeit });

// The accessibility tree's node of an element: its role, name, description and children.
async function knoten(p, e) {
    return p.accessibility.snapshot({ root: e, interestingOnly: false });
}

function alleNamen(k, r) {
    const aus = [];
    const gehe = (n) => {
        if (!n) return;
        if (n.role === r) aus.push(n.name);
        for (const c of n.children || []) gehe(c);
    };
    gehe(k);
    return aus;
}

// Firefox, driven through WebDriver BiDi, gives no accessibility tree to read; the game is
// played in Chromium.
test('a short game through the accessibility tree alone',
    { skip: FIREFOX_LAEUFT && 'WebDriver BiDi offers no accessibility tree' }, async () => {
    const p = await w.seite();
    await h.oeffnen(p, w.url, 5);
    const titel = async () =>
        (await knoten(p, await p.waitForSelector('::-p-aria([role="heading"])'))).name;
    // Waits until the heading, the title line, reads `text`.
    const titelWird = async (text) => {
        for (let t = 0; t < 100 && (await titel()) !== text; ++t) await h.warte(50);
        assert.equal(await titel(), text);
    };
    await titelWird('SUDKO!');

    // "Neu" in the menu "Spiel", the name dialog's field named by its text, OK.
    await (await rolle(p, 'menuitem', 'Spiel')).click();
    await (await rolle(p, 'menuitem', 'Neu')).click();
    const dialog = await rolle(p, 'dialog', 'Neues Spiel');
    const feld = await rolle(p, 'textbox', 'Bitte geben Sie ihren Namen ein:');
    assert.equal(await p.evaluate((e) => e === document.activeElement, feld), true,
        'the focus is in the dialog');
    await feld.type('Anna');
    await (await dialog.waitForSelector('::-p-aria([name="OK"][role="button"])')).click();

    // The welcome message is an alert dialog named and described by its text.
    const meldung = await p.waitForSelector('::-p-aria([role="alertdialog"])');
    const m = await knoten(p, meldung);
    const treffer = /^Sie übernehmen die (.+)-Brauerei in (.+)$/.exec(m.name);
    assert.ok(treffer, m.name);
    assert.equal(m.description, m.name);
    const heimat = treffer[2];
    await (await meldung.waitForSelector('::-p-aria([name="OK"][role="button"])')).click();
    await p.waitForSelector('::-p-aria([role="alertdialog"])', { hidden: true });
    await titelWird(`SUDKO! - Anna in ${heimat}, 1.Runde`);
    // The live region says the new title.
    const ansage = await knoten(p, await p.waitForSelector('::-p-aria([role="status"])'));
    assert.equal(ansage.name || (ansage.children || []).map((c) => c.name).join(''),
        `SUDKO! - Anna in ${heimat}, 1.Runde`);

    // The map is a list box of the ten cities; the home city is its selection, and its name
    // says so and names the player's brewery there. Another one is chosen through its entry.
    const karte = await rolle(p, 'listbox', 'Karte');
    const staedte = await knoten(p, karte);
    const namen = alleNamen(staedte, 'option').map((n) => n.split(', ')[0]);
    assert.equal(namen.length, 10);
    const gewaehlt = (staedte.children || []).filter((c) => c.selected).map((c) => c.name);
    assert.deepEqual(gewaehlt, [`${heimat}, ausgewählt, eigene Brauerei`]);
    const ziel = namen[(namen.indexOf(heimat) + 1) % 10];
    await (await karte.waitForSelector(`::-p-aria([name=${JSON.stringify(ziel)}][role="option"])`)).click();
    await titelWird(`SUDKO! - Anna in ${ziel}, 1.Runde`);
    const nachher = (await knoten(p, karte)).children;
    assert.deepEqual(nachher.filter((c) => c.selected).map((c) => c.name), [`${ziel}, ausgewählt`]);
    assert.ok(nachher.some((c) => c.name === `${heimat}, eigene Brauerei`),
        nachher.map((c) => c.name).join('|'));

    // The next round, then "Statistik": a list box named by its heading, a line an owner.
    await (await rolle(p, 'button', 'Nächste Runde')).click();
    await titelWird(`SUDKO! - Anna in ${ziel}, 2.Runde`);
    // The month's report: a dialog named by its caption, its text named the same, with the
    // focus, and the report's lines in it in order.
    const bericht = await rolle(p, 'dialog', 'Monatsbericht 1.Runde');
    const berichtText = await bericht.waitForSelector('::-p-aria([role="document"])');
    const b = await knoten(p, berichtText);
    assert.equal(b.name, 'Monatsbericht 1.Runde');
    assert.equal(b.focused, true);
    const berichtZeilen = alleNamen(b, 'StaticText');
    assert.deepEqual(berichtZeilen.filter((z) => ['Verkauf', 'Geld', 'Marktanteile'].includes(z)),
        ['Verkauf', 'Geld', 'Marktanteile'], berichtZeilen.join('|'));
    assert.equal(berichtZeilen[0], 'Verkauf');
    assert.ok(berichtZeilen.some((z) => z.startsWith(`${heimat}: Einnahmen `)), berichtZeilen.join('|'));
    await p.keyboard.press('Escape');
    await p.waitForSelector('::-p-aria([name="Monatsbericht 1.Runde"][role="dialog"])', { hidden: true });
    await (await rolle(p, 'menuitem', 'Statistik')).click();
    await (await rolle(p, 'menuitem', 'Firmenwerte')).click();
    const werte = await rolle(p, 'dialog', 'Firmenwerte');
    const liste = await werte.waitForSelector('::-p-aria([role="listbox"])');
    const l = await knoten(p, liste);
    assert.deepEqual(l.name.split(/\s+/).filter(Boolean), ['Firma', 'Absatz/Angebot', 'Anteil', 'Firmenwert']);
    const eigene = alleNamen(l, 'option').filter((z) => z.startsWith('Anna '));
    assert.equal(eigene.length, 1);
    assert.match(eigene[0], /^Anna +\d+\/ *\d+ +\d+% +-?\d+ Taler$/);
    await (await werte.waitForSelector('::-p-aria([name="OK"][role="button"])')).click();
    await p.waitForSelector('::-p-aria([name="Firmenwerte"][role="dialog"])', { hidden: true });

    // A command from the keyboard: the focus goes into its dialog, to the first price named
    // by its brand's line, and back to the button when the dialog closes.
    const preise = await rolle(p, 'button', 'Preise ändern');
    await preise.focus();
    await p.keyboard.press('Enter');
    const pd = await rolle(p, 'dialog', 'Preise ändern');
    const fokus = await knoten(p, await p.evaluateHandle(() => document.activeElement));
    assert.equal(fokus.role, 'textbox');
    assert.match(fokus.name, /\S/, 'the price field has a name');
    assert.equal(await pd.evaluate((d) => d.contains(document.activeElement)), true);
    await p.keyboard.press('Escape');
    await p.waitForSelector('::-p-aria([name="Preise ändern"][role="dialog"])', { hidden: true });
    assert.equal(await preise.evaluate((b) => b === document.activeElement), true);
    await p.close();
});

// F6 takes the keyboard to the map's list of cities, as on the desktop; there the arrows,
// Home and End choose a city and Enter opens its window; the list's selection follows.
test('the keys on the map', async () => {
    const p = await w.seite();
    await h.oeffnen(p, w.url, 1);
    await h.neuesSpiel(p, 'Hans Meier');
    const gewaehlt = () => p.$eval('#staedte', (l) => {
        const a = l.getAttribute('aria-activedescendant');
        return { fokus: document.activeElement === l, aktiv: a && document.getElementById(a).textContent,
                 ausgewaehlt: [...l.querySelectorAll('[aria-selected="true"]')].map((o) => o.textContent) };
    });
    const stadt = async () => (await h.titel(p)).replace(/^.* in (.*), \d+\.Runde$/, '$1');
    // The list's entries say what the map marks: selected, and the brewery at home.
    const heimat = await stadt();
    const name = (k) => `${k}, ausgewählt${k === heimat ? ', eigene Brauerei' : ''}`;
    await p.keyboard.press('F6');
    await h.ruhig(p);
    for (const [taste, erwartet] of [[null, 'Thomsdorf'], ['ArrowRight', 'Fotzingfors'],
                                     ['ArrowDown', 'Seewehr'], ['ArrowLeft', 'Fotzingfors'],
                                     ['End', "Kha'Sar"], ['ArrowRight', 'Lügstein'],
                                     ['ArrowUp', "Kha'Sar"], ['Home', 'Lügstein']]) {
        if (taste) await p.keyboard.press(taste);
        await h.ruhig(p);
        assert.equal(await stadt(), erwartet, String(taste));
        assert.deepEqual(await gewaehlt(),
            { fokus: true, aktiv: name(erwartet), ausgewaehlt: [name(erwartet)] });
    }
    await p.keyboard.press('Enter');
    await h.dialog(p, 2);
    assert.equal(await p.$eval('.vorlage .fenstertitel', (e) => e.textContent), 'Lügstein');
    // The city window opens on its first line; its empty lines are left out, and a
    // brewery's numbers are read after their header's words.
    const zeilen = await p.$$eval('.vorlage .edit.anzeige', (l) => l.map((e) => ({
        fokus: e === document.activeElement, wert: e.value,
        verborgen: e.getAttribute('aria-hidden') === 'true', name: e.getAttribute('aria-label') })));
    assert.equal(zeilen[0].fokus && zeilen[0].wert.startsWith('Bedarf: '), true, JSON.stringify(zeilen[0]));
    assert.deepEqual(zeilen.filter((z) => !z.wert.trim()).map((z) => z.verborgen),
        [true, true, true, true], JSON.stringify(zeilen));
    assert.match(zeilen.map((z) => z.name || '').join('|'),
        /: Qualität \d\.\d\d, Kostenfaktor \d\.\d\d, Produktion 1000 l, Kosten 0\b/);
    await p.keyboard.press('Escape');
    await h.ruhig(p);
    // The focus goes back to the map.
    assert.equal((await gewaehlt()).fokus, true);
    await p.close();
});

// What a listener meets in the city window of a city with one brewery of the player's: the
// focus on its first line, the lines in order without empty ones between them; and the menu
// bar by its name.
test('the city window opens on its first line and reads no empty ones; the menu bar is named',
    { skip: FIREFOX_LAEUFT && 'WebDriver BiDi offers no accessibility tree' }, async () => {
    const p = await w.seite();
    await h.oeffnen(p, w.url, 1);
    await h.neuesSpiel(p, 'Hans Meier');
    assert.ok(await rolle(p, 'menubar', 'Menü'));
    await p.keyboard.down('Shift');
    await p.keyboard.press('F10');
    await p.keyboard.up('Shift');
    const d = await rolle(p, 'dialog', 'Lügstein');
    const fokus = await knoten(p, await p.evaluateHandle(() => document.activeElement));
    assert.equal(fokus.role, 'textbox');
    assert.match(fokus.value, /^Bedarf: 800 l/);
    const zeilen = [];
    const gehe = (n) => {
        if (n.role === 'textbox') zeilen.push(n.value || '');
        for (const c of n.children || []) gehe(c);
    };
    gehe(await knoten(p, d));
    assert.ok(zeilen.length >= 4, JSON.stringify(zeilen));
    assert.deepEqual(zeilen.filter((z) => !z.trim()), [], JSON.stringify(zeilen));
    // Enter still shows the sales figures.
    await p.keyboard.press('Enter');
    await h.dialog(p, 3);
    await p.keyboard.press('Escape');
    await p.close();
});
