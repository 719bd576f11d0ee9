// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's window: title line, menu, map and the eight command buttons, and the
// user-interface services the rules call (message boxes, template dialogs, file choice,
// button enabling, title). Layout and texts come from the module's resource data; every
// command goes to the rules in the module. The window is scaled to the browser's viewport,
// the game in play is kept in the browser's storage, and files are written back where the
// browser lets the page keep them.
'use strict';

const SudkoSeite = (() => {
    const IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;
    const MB_ICONMASKE = 0xf0;
    const KARTE_BREITE = 550, KARTE_HOEHE = 270;
    const LANGER_DRUCK_MS = 500;
    // The layout for fingers: its text size and the least height of what a finger taps.
    const FINGER_SCHRIFT = 16, FINGER_ZIEL = 44;

    let res = null;          // templates, menu, buttons (from the module)
    let beschaeftigt = false; // a command of the rules is running
    let offenesMenue = null; // the open pop-up menu, or null
    const knoepfe = [];
    const menuePunkte = new Map(); // id -> element of a menu item
    let geoeffneteDatei = '';       // the chosen file in the module's file system
    let handbuch = null;            // the manual's window, once opened
    let finger = false;             // the layout for fingers is shown (the module's rule)

    const $ = (id) => document.getElementById(id);
    function element(tag, klasse, eltern, text) {
        const e = document.createElement(tag);
        if (klasse) e.className = klasse;
        if (text !== undefined) e.textContent = text;
        if (eltern) eltern.appendChild(e);
        return e;
    }

    // ---- Fonts and dialog units -------------------------------------------------------

    // The free font that stands in for a template's font, as the module chose it.
    function dialogSchrift(v) {
        return { familie: v.familie, px: v.schriftPixel };
    }
    const css = (s) => `${s.px}px ${s.familie}`;

    // A question to the module, answered at once: nothing in the module waits.
    function aufruf(funktion, rueckgabe, argumente = []) {
        const texte = [];
        const werte = argumente.map((a) => {
            if (typeof a !== 'string') return a;
            texte.push(allocateUTF8(a));
            return texte.at(-1);
        });
        try {
            const r = Module['_' + funktion](...werte);
            return rueckgabe === 'string' ? UTF8ToString(r) : r;
        } finally {
            for (const t of texte) Module._free(t);
        }
    }
    // The same with an answer in JSON.
    const frage = (funktion, argumente) => JSON.parse(aufruf(funktion, 'string', argumente));

    const messKontext = document.createElement('canvas').getContext('2d');
    // Template `id` in pixels: the font is measured here, the layout is the module's.
    const LISTENRAND = 2; // a list box's border, both edges
    // The width of a text in the font last set on the measuring context, for the module.
    function textBreite(text) {
        return messKontext.measureText(text).width;
    }

    // A button's border and a framed field's, both edges (seite.css).
    const KNOPFRAND = 4, FELDRAND = 4;
    // `felder` are the record's fields: the module gives a text without room in its control
    // (a button's or a static text's label, what the rules fill into a read-only field) more.
    function dialoglayout(id, schrift, felder) {
        const v = vorlage(id);
        const feld = new Map(v.felder.map((sid, i) => [sid, (felder || [])[i]]));
        const texte = [], raender = [];
        for (const e of v.elemente) {
            const knopf = e.art === 'knopf' || e.art === 'standardknopf';
            const f = feld.get(e.id);
            const anzeige = e.art === 'edit' && (e.stil & res.stile.gesperrt) && f && 'text' in f;
            texte.push(knopf || e.art === 'text' || e.art === 'textmitte' ? e.text
                : anzeige ? f.text : '');
            raender.push(knopf ? KNOPFRAND : e.art === 'edit' && (e.stil & res.stile.rahmen) ? FELDRAND : 0);
        }
        messKontext.font = css(schrift);
        const m = messKontext.measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
        const zeile = Math.max(1, Math.round(m.fontBoundingBoxAscent) +
                                      Math.round(m.fontBoundingBoxDescent));
        // The preview beside the prices is for the rules' own record only.
        const l = frage('sudko_dialoglayout', [id, Math.round(m.width), zeile, LISTENRAND,
            texte.join('\x1f'), raender.join(','), felder && felder.length ? 1 : 0]);
        return { ...l, zeile };
    }

    // ---- Text with a mnemonic ----------------------------------------------------------

    function mitMnemonic(eltern, text) {
        const t = frage('sudko_mnemonic', [text]);
        if (!t.zeichen) {
            eltern.textContent = text;
            return '';
        }
        eltern.append(t.vor);
        element('u', '', eltern, t.zeichen);
        eltern.append(t.nach);
        return t.taste;
    }

    // ---- Modal windows -----------------------------------------------------------------

    const client = () => $('client');

    // A modal window over the client window: a frame with a caption, `breite` x `hoehe`
    // pixels of content (or its natural size), at `x`, `y` from the client's origin (or
    // centred over it).
    // A screen reader meets it as a modal dialog named by its caption (a message box as an
    // alert dialog); `zu()` closes it and gives the focus back to where it was.
    let fensterZahl = 0;
    function fenster(titel, klasse, breite, hoehe, x, y, rolle = 'dialog') {
        const vorher = document.activeElement;
        const schicht = element('div', 'schicht', document.body);
        const f = element('div', 'fenster modal ' + klasse, schicht);
        f.setAttribute('role', rolle);
        f.setAttribute('aria-modal', 'true');
        const kopf = element('div', 'fenstertitel', f, titel);
        kopf.id = 'fenstertitel' + ++fensterZahl;
        if (titel) f.setAttribute('aria-labelledby', kopf.id);
        const inhalt = element('div', 'inhalt', f);
        const zu = () => {
            schicht.remove();
            if (document.querySelector('.schicht')) return;
            // Back where it was without scrolling the page: the focus may go back to the
            // month's report below the main window.
            if (vorher && vorher.isConnected) vorher.focus({ preventScroll: true });
            // The layout the screen has now, which an open window kept as it was.
            if (finger !== fingerJetzt()) einpassen(kartenbild());
        };
        if (breite !== undefined) {
            inhalt.style.width = breite + 'px';
            inhalt.style.height = hoehe + 'px';
        }
        f.neuPlatzieren = x === undefined ? () => zentrieren(f) : () => platzieren(f, x, y);
        f.neuPlatzieren();
        return { schicht, fenster: f, inhalt, kopf, zu };
    }

    // A window at `x`, `y` from the client's origin. The layer of modal windows is scaled
    // as the main window is: positions on the screen are divided by the scale.
    function platzieren(f, x, y) {
        const ursprung = client().getBoundingClientRect();
        f.style.left = Math.round(ursprung.left / massstab + x) + 'px';
        f.style.top = Math.round(ursprung.top / massstab + y) + 'px';
    }

    // A window centred over the client at its present size, a third of the way down.
    function zentrieren(f) {
        const ursprung = client().getBoundingClientRect();
        const r = f.getBoundingClientRect();
        platzieren(f, Math.max(0, Math.round((ursprung.width - r.width) / massstab / 2)),
                   Math.max(0, Math.round((ursprung.height - r.height) / massstab / 3)));
    }

    // Tab and Shift+Tab stay inside the modal window.
    function fokusFalle(f, e) {
        if (e.key !== 'Tab') return false;
        const ziele = [...f.querySelectorAll('button, input, textarea, [tabindex="0"]')]
            .filter((z) => !z.disabled && z.tabIndex >= 0);
        if (!ziele.length) return true;
        const i = ziele.indexOf(document.activeElement);
        const n = e.shiftKey ? (i <= 0 ? ziele.length - 1 : i - 1)
                             : (i < 0 || i === ziele.length - 1 ? 0 : i + 1);
        ziele[n].focus();
        return true;
    }

    // ---- Message boxes -----------------------------------------------------------------

    const SYMBOLE = {
        0x10: ['stop', '×'], 0x20: ['frage', '?'], 0x30: ['warnung', '!'], 0x40: ['info', 'i'],
    };

    function meldung(text, titel, stil) {
        return new Promise((fertig) => {
            const w = fenster(titel, 'meldung', undefined, undefined, undefined, undefined,
                              'alertdialog');
            w.fenster.dataset.stil = String(stil);
            const zeile = element('div', 'meldungszeile', w.inhalt);
            const symbol = SYMBOLE[stil & MB_ICONMASKE];
            if (symbol) {
                const s = element('div', 'symbol ' + symbol[0], zeile, symbol[1]);
                s.setAttribute('aria-hidden', 'true');
            }
            const inhaltText = element('div', 'meldungstext', zeile, text);
            inhaltText.id = w.kopf.id + '-text';
            w.fenster.setAttribute('aria-describedby', inhaltText.id);
            // A box without a caption is named by its text.
            if (!titel) w.fenster.setAttribute('aria-labelledby', inhaltText.id);
            const leiste = element('div', 'meldungsknoepfe', w.inhalt);
            const knopf = (beschriftung, wert, name) => {
                const b = element('button', 'knopf', leiste);
                b.name = name;
                const m = mitMnemonic(b, beschriftung);
                b.addEventListener('click', () => schliessen(wert));
                return { b, m, wert };
            };
            // The style's buttons and Escape's answer, as the module gives them.
            const art = frage('sudko_meldungsknoepfe', [stil]);
            const tasten = art.knoepfe.map((k) => knopf(k.text, k.antwort, k.name));
            const abbruch = art.abbruch;
            function schliessen(wert) {
                w.zu();
                fertig(wert);
            }
            w.fenster.addEventListener('keydown', (e) => {
                if (fokusFalle(w.fenster, e)) {
                    e.preventDefault();
                } else if (e.key === 'Escape') {
                    e.preventDefault();
                    schliessen(abbruch);
                } else if (!e.ctrlKey && !e.metaKey && e.key.length === 1) {
                    const k = tasten.find((x) => x.m && x.m === e.key.toLowerCase());
                    if (k) {
                        e.preventDefault();
                        schliessen(k.wert);
                    }
                }
            });
            w.fenster.dataset.offen = '1';
            tasten[0].b.focus();
            // The window was measured before its text was in: centre it again.
            zentrieren(w.fenster);
        });
    }

    // ---- The screen between two humans' turns -------------------------------------------

    // It covers the whole page, the month's report too, so that the next player sees none
    // of the last one's figures: whose turn it is, read out as it opens, and one button,
    // which has the keyboard; Escape answers as the button does.
    function spielerwechsel(text, titel, knopfText) {
        return new Promise((fertig) => {
            // The last player's report goes; the next player's follows the screen.
            if (bericht) bericht.schliessen();
            const vorher = document.activeElement;
            const s = element('div', 'spielerwechsel', document.body);
            s.setAttribute('role', 'alertdialog');
            s.setAttribute('aria-modal', 'true');
            if (titel) s.setAttribute('aria-roledescription', titel);
            const wer = element('div', 'wer', s, text);
            wer.id = 'spielerwechsel-text';
            wer.setAttribute('aria-live', 'assertive');
            s.setAttribute('aria-labelledby', wer.id);
            const b = element('button', 'knopf', s, knopfText);
            b.name = 'ok';
            const schliessen = () => {
                s.remove();
                if (vorher && vorher.isConnected) vorher.focus({ preventScroll: true });
                fertig(IDOK);
            };
            b.addEventListener('click', schliessen);
            s.addEventListener('keydown', (e) => {
                if (e.key === 'Tab') {
                    e.preventDefault();
                    b.focus();
                } else if (e.key === 'Escape') {
                    e.preventDefault();
                    schliessen();
                }
            });
            b.focus();
        });
    }

    // ---- Template dialogs --------------------------------------------------------------

    function vorlage(id) {
        return res.vorlagen.find((v) => v.id === id) || null;
    }

    function erzeuge(e, stile, rechteck, eltern, schliessen) {
        // For fingers a read-only line is a field of its own lines: nothing is cut off.
        const mehrzeilig = (e.stil & stile.mehrzeilig) || (finger && (e.stil & stile.gesperrt));
        let w;
        switch (e.art) {
        case 'knopf':
        case 'standardknopf':
            w = element('button', 'knopf', eltern, e.text);
            if (e.art === 'standardknopf') w.classList.add('standard');
            w.addEventListener('click', () => schliessen(e.id));
            break;
        case 'text':
        case 'textmitte':
            w = element('div', 'text' + (e.art === 'textmitte' ? ' mitte' : ''), eltern, e.text);
            break;
        case 'edit':
            w = element(mehrzeilig ? 'textarea' : 'input', 'edit', eltern);
            if (w.tagName === 'INPUT') w.type = 'text';
            w.spellcheck = false;
            w.autocomplete = 'off';
            if (e.stil & stile.rahmen) w.classList.add('rahmen');
            if (e.stil & stile.gesperrt) {
                w.readOnly = true;
                w.tabIndex = -1;
                w.classList.add('anzeige');
            }
            break;
        case 'liste':
            w = element('div', 'liste', eltern);
            w.setAttribute('role', 'listbox');
            w.tabIndex = 0;
            if (e.stil & stile.rahmen) w.classList.add('rahmen');
            w.dataset.sortiert = (e.stil & stile.sortiert) ? '1' : '';
            break;
        default:
            w = element('div', '', eltern);
        }
        if (!finger) {
            w.style.left = rechteck[0] + 'px';
            w.style.top = rechteck[1] + 'px';
            w.style.width = rechteck[2] + 'px';
            w.style.height = rechteck[3] + 'px';
        }
        if (e.id !== -1) w.dataset.id = String(e.id);
        return w;
    }

    // For fingers the template's controls stand in rows, top to bottom, as they stand in the
    // template: a control whose middle lies beside the first of a row joins it; the buttons
    // go to a bar below, left to right.
    function inReihen(inhalt, v, rechtecke, steuerListe) {
        const knopf = (i) => v.elemente[i].art === 'knopf' || v.elemente[i].art === 'standardknopf';
        const folge = v.elemente.map((e, i) => i).filter((i) => !knopf(i))
            .sort((a, b) => rechtecke[a][1] - rechtecke[b][1] || rechtecke[a][0] - rechtecke[b][0]);
        const reihen = [];
        for (const i of folge) {
            const [, y, , h] = rechtecke[i];
            const erste = reihen.length ? reihen.at(-1)[0] : -1;
            if (erste >= 0 && y + h / 2 < rechtecke[erste][1] + rechtecke[erste][3]) reihen.at(-1).push(i);
            else reihen.push([i]);
        }
        for (const reihe of reihen) {
            const r = element('div', 'reihe', inhalt);
            for (const i of reihe.sort((a, b) => rechtecke[a][0] - rechtecke[b][0]))
                r.appendChild(steuerListe[i]);
        }
        const leiste = element('div', 'knopfleiste', inhalt);
        for (const i of v.elemente.map((e, i) => i).filter(knopf)
            .sort((a, b) => rechtecke[a][0] - rechtecke[b][0]))
            leiste.appendChild(steuerListe[i]);
    }

    let listenZahl = 0;
    // A list box on list data: the entries in the order the module shows them, each row
    // knowing its index in the order added; the selection in that order.
    function fuelleListe(liste, daten, zeile) {
        liste.dataset.kennung = `liste${++listenZahl}`;
        const zeilen = daten.folge.map((index) => {
            const z = element('div', 'zeile', liste, daten.eintraege[index]);
            z.setAttribute('role', 'option');
            z.dataset.index = String(index);
            z.style.height = zeile + 'px';
            z.style.lineHeight = zeile + 'px';
            z.addEventListener('mousedown', (ev) => {
                ev.preventDefault();
                waehle(zeilen.indexOf(z));
                liste.focus();
            });
            return z;
        });
        function waehle(n) {
            if (n < 0 || n >= zeilen.length) return;
            zeilen.forEach((z, i) => z.setAttribute('aria-selected', i === n ? 'true' : 'false'));
            const z = zeilen[n];
            if (!z.id) z.id = `${liste.dataset.kennung || 'liste'}-z${n}`;
            liste.setAttribute('aria-activedescendant', z.id);
            if (z.offsetTop < liste.scrollTop) liste.scrollTop = z.offsetTop;
            else if (z.offsetTop + zeile > liste.scrollTop + liste.clientHeight)
                liste.scrollTop = z.offsetTop + zeile - liste.clientHeight;
        }
        const aktuell = () => zeilen.findIndex((z) => z.getAttribute('aria-selected') === 'true');
        liste.addEventListener('keydown', (ev) => {
            if (ev.altKey || ev.ctrlKey || ev.metaKey) return;
            const sichtbar = Math.floor(liste.clientHeight / zeile);
            const ziel = aufruf('sudko_liste_taste', 'number',
                                [ev.key, aktuell(), zeilen.length, sichtbar]);
            if (ziel >= 0) {
                ev.preventDefault();
                waehle(ziel);
            }
        });
        zeilen.forEach((z) => z.setAttribute('aria-selected', 'false'));
        for (const gewaehlt of daten.auswahl)
            waehle(zeilen.findIndex((z) => Number(z.dataset.index) === gewaehlt));
        liste.auswahl = () => zeilen.filter((z) => z.getAttribute('aria-selected') === 'true')
                                    .map((z) => Number(z.dataset.index));
    }

    // A field is named by the text before it, or by the line the rules filled into the
    // read-only field before it, and described by the unit after it, as the module says;
    // the read-only lines themselves are named by the window's caption.
    function beschriften(v, steuerListe, w) {
        const kennung = (c) => c.id || (c.id = `${w.kopf.id}-e${steuerListe.indexOf(c)}`);
        v.elemente.forEach((e, i) => {
            const c = steuerListe[i];
            if (e.art === 'edit' && (e.stil & res.stile.gesperrt)) {
                if (c.dataset.vorgelesen) c.setAttribute('aria-label', c.dataset.vorgelesen);
                else c.setAttribute('aria-labelledby', w.kopf.id);
                return;
            }
            if (e.name >= 0) {
                const n = steuerListe[e.name];
                const zeile = n.tagName === 'INPUT' || n.tagName === 'TEXTAREA'
                    ? n.value.replace(/\s+/g, ' ').trim() : null;
                if (zeile === null) c.setAttribute('aria-labelledby', kennung(n));
                else if (zeile) c.setAttribute('aria-label', zeile);
                else c.setAttribute('aria-labelledby', w.kopf.id); // a line left empty
            }
            if (e.einheit >= 0) {
                const n = steuerListe[e.einheit];
                if (n.tagName === 'INPUT' || n.tagName === 'TEXTAREA') c.setAttribute('aria-description', n.value);
                else c.setAttribute('aria-describedby', kennung(n));
            }
        });
    }

    // The lines the module places beside fields (the prices of "Preise ändern"): each tells
    // what its field's price would sell, asked of the module whenever a field changes. A
    // screen reader reads a line after its field's row, and as the field's description.
    function vorschauZeigen(v, layout, steuer, steuerListe, w) {
        if (!layout.vorschau || !layout.vorschau.length) return;
        const zeilen = layout.vorschau.map((p) => {
            const feld = steuer.get(p.id);
            const z = element('div', 'text vorschau', w.inhalt);
            z.id = `${w.kopf.id}-vorschau${p.id}`;
            z.dataset.vorschau = String(p.id);
            // After the unit that follows the field, in the field's row for fingers.
            const i = steuerListe.indexOf(feld);
            const einheit = i >= 0 && v.elemente[i].einheit >= 0 ? steuerListe[v.elemente[i].einheit] : feld;
            if (einheit) einheit.after(z);
            if (!finger) {
                const [x, y, b, h] = p.rechteck;
                Object.assign(z.style, { left: x + 'px', top: y + 'px', width: b + 'px', height: h + 'px' });
            }
            if (feld) {
                const vorher = feld.getAttribute('aria-describedby');
                feld.setAttribute('aria-describedby', vorher ? `${vorher} ${z.id}` : z.id);
            }
            return { feld, z };
        });
        const fuellen = () => {
            const texte = frage('sudko_preisvorschau',
                [zeilen.map((x) => (x.feld ? x.feld.value : '')).join('\x1f')]);
            zeilen.forEach((x, i) => {
                x.z.textContent = texte[i] || '';
                x.z.hidden = !texte[i];
            });
        };
        for (const x of zeilen) if (x.feld) x.feld.addEventListener('input', fuellen);
        fuellen();
    }

    // The modal dialog of template `id` on the fields of its record; the promise gives the
    // id of the button that closed it. With OK the controls' contents are in `ergebnis`.
    function dialog(id, felder, titel) {
        const v = vorlage(id);
        if (!v) return Promise.resolve(IDCANCEL);
        return new Promise((fertig) => {
            const schrift = finger ? { ...dialogSchrift(v), px: FINGER_SCHRIFT } : dialogSchrift(v);
            const layout = dialoglayout(id, dialogSchrift(v), felder);
            const [x, y, breite, hoehe] = layout.rechteck;
            const w = fenster(titel || v.titel, 'vorlage', breite, hoehe, x, y);
            w.fenster.dataset.vorlage = String(id);
            if (v.festeBreite) w.fenster.classList.add('festeBreite');
            w.inhalt.style.font = css(schrift);
            // Lines of the template's height, which grow with the window's scale exactly; the
            // font's own line height, rounded at the larger size, would outgrow the controls.
            if (!finger) w.inhalt.style.lineHeight = layout.zeile + 'px';
            const steuer = new Map();
            const steuerListe = [];
            v.elemente.forEach((e, i) => {
                const c = erzeuge(e, res.stile, layout.elemente[i], w.inhalt, schliessen);
                if (e.id !== -1) steuer.set(e.id, c);
                steuerListe.push(c);
            });
            if (finger) inReihen(w.inhalt, v, layout.elemente, steuerListe);
            const bindungen = [];
            v.felder.forEach((sid, i) => {
                const c = steuer.get(sid);
                const f = felder[i];
                if (!c || !f) return;
                // What a screen reader reads of a read-only line is the module's: nothing
                // of an empty one, the words of its header in a brewery's line.
                if ('vorgelesen' in f) {
                    if (!f.vorgelesen) c.setAttribute('aria-hidden', 'true');
                    else if (f.vorgelesen !== f.text) c.dataset.vorgelesen = f.vorgelesen;
                }
                if ('text' in f && c.tagName === 'TEXTAREA' && c.readOnly) {
                    // The rules' text, broken into lines by the module's rule, measured in
                    // the dialog's font; the record keeps it as it was.
                    messKontext.font = css(schrift);
                    messKontext.fontKerning = 'none';
                    const zeilen = frage('sudko_umbrechen', [f.text, c.clientWidth]);
                    c.value = zeilen.join('\n');
                    if (finger) c.rows = Math.max(1, zeilen.length);
                    // A line the rules left empty is not shown, nor read between the others.
                    c.hidden = f.text === '';
                    bindungen.push(() => ({ text: f.text }));
                } else if ('text' in f && (c.tagName === 'INPUT' || c.tagName === 'TEXTAREA')) {
                    c.maxLength = f.max;
                    c.value = f.text;
                    if (c.readOnly) c.hidden = f.text === '';
                    bindungen.push(() => ({ text: c.value }));
                } else if ('eintraege' in f && c.classList.contains('liste')) {
                    fuelleListe(c, f, finger ? FINGER_ZIEL : layout.zeile);
                    bindungen.push(() => ({ auswahl: c.auswahl() }));
                } else {
                    bindungen.push(() => ({}));
                }
            });
            // For fingers a row of nothing but empty lines goes too.
            for (const r of w.inhalt.querySelectorAll('.reihe'))
                r.hidden = [...r.children].every((c) => c.hidden);
            function schliessen(knopf) {
                if (knopf === IDOK) ergebnis.splice(0, ergebnis.length, ...bindungen.map((b) => b()));
                w.zu();
                fertig(knopf);
            }
            beschriften(v, steuerListe, w);
            vorschauZeigen(v, layout, steuer, steuerListe, w);
            w.fenster.addEventListener('keydown', (e) => {
                if (fokusFalle(w.fenster, e)) {
                    e.preventDefault();
                    return;
                }
                if (e.altKey || e.ctrlKey || e.metaKey) return;
                // Which button the key presses is the module's rule.
                const fokus = document.activeElement;
                const fokusId = w.fenster.contains(fokus) && fokus.dataset.id
                    ? Number(fokus.dataset.id) : -1;
                const knopf = aufruf('sudko_dialog_taste', 'number', [id, e.key, fokusId]);
                if (knopf === 0) return;
                e.preventDefault();
                const b = steuer.get(knopf);
                if (b && b.tagName === 'BUTTON') {
                    if (!b.disabled) b.click();
                } else {
                    schliessen(knopf);
                }
            });
            const erstes = steuer.get(v.fokus);
            if (erstes) {
                // For fingers the window shows its beginning, wherever the focus is.
                erstes.focus({ preventScroll: finger });
                // The text selected with the cursor at its start, so that a long pre-filled
                // name shows its beginning.
                if (erstes.setSelectionRange && !erstes.readOnly)
                    erstes.setSelectionRange(0, erstes.value.length, 'backward');
            }
        });
    }
    const ergebnis = [];

    // ---- Files -------------------------------------------------------------------------

    // Where the browser offers the File System Access API, the file the player opened or
    // saved as is kept by its handle, under its path in the module's file system: a save
    // to that path writes back into the file. Elsewhere every save is a download.
    const dateiGriffe = new Map();
    // The file "Öffnen" chose, its handle (null without one) and the history's stand before
    // the rules read it: the handle becomes the game's only if they load the file.
    let gewaehlt = null;
    // The save picker's file types, from the types the module offers (a JSON list of
    // descriptions and endings): those that name an ending. Opening takes the ending alone.
    function dateitypen(typen) {
        return JSON.parse(typen).filter((t) => t.endung).map((t) => ({
            description: t.beschreibung, accept: { 'application/octet-stream': [t.endung] } }));
    }
    // The open picker's types: the endings of the types the module offers, without their
    // descriptions; the file input takes each ending in both cases.
    const oeffnenTypen = () => dateitypen(aufruf('sudko_dateitypen', 'string', []))
        .map((t) => ({ accept: t.accept }));
    const oeffnenEndungen = () => oeffnenTypen()
        .flatMap((t) => Object.values(t.accept).flat())
        .flatMap((e) => [e.toLowerCase(), e.toUpperCase()]).join(',');
    const abgebrochen = (fehler) => fehler && fehler.name === 'AbortError';
    // The module's folder of chosen and saved files, asked once at the start.
    let modulOrdner = '';

    // A file's bytes copied into the module's file system at `pfad`. A file the browser
    // cannot read (or hold) is not copied: the rules then find nothing there and refuse it
    // as a file they cannot read.
    async function kopieren(datei, pfad) {
        try {
            // A file larger than the rules read is refused by its size, unread.
            if (datei.size > aufruf('sudko_lesegrenze', 'number')) throw new RangeError();
            FS.writeFile(pfad, new Uint8Array(await datei.arrayBuffer()));
        } catch (fehler) {
            try { FS.unlink(pfad); } catch (e) { /* not written */ }
        }
    }

    // The player picks a file; it is copied into `ordner` of the module's file system.
    async function dateiOeffnen(ordner) {
        if (!window.showOpenFilePicker) return dateiOeffnenPerAuswahl(ordner);
        let griff;
        try {
            [griff] = await window.showOpenFilePicker({ types: oeffnenTypen(), multiple: false });
        } catch (fehler) {
            if (!abgebrochen(fehler)) console.error(fehler);
            return '';
        }
        let datei = null;
        try { datei = await griff.getFile(); } catch (fehler) { /* unreadable: refused below */ }
        const pfad = ordner + '/' + (datei ? datei.name : griff.name).replace(/[/\\]/g, '_');
        if (datei) await kopieren(datei, pfad);
        gewaehlt = { pfad, griff, stand: aufruf('sudko_verlauf_stand', 'number', []) };
        geoeffneteDatei = pfad;
        return pfad;
    }

    function dateiOeffnenPerAuswahl(ordner) {
        return new Promise((fertig) => {
            const wahl = element('input', 'unsichtbar', document.body);
            wahl.type = 'file';
            wahl.accept = oeffnenEndungen();
            let erledigt = false;
            const ende = (pfad) => {
                if (erledigt) return;
                erledigt = true;
                wahl.remove();
                fertig(pfad);
            };
            wahl.addEventListener('cancel', () => ende(''));
            wahl.addEventListener('change', async () => {
                const datei = wahl.files[0];
                if (!datei) return ende('');
                const pfad = ordner + '/' + datei.name.replace(/[/\\]/g, '_');
                await kopieren(datei, pfad);
                gewaehlt = { pfad, griff: null, stand: aufruf('sudko_verlauf_stand', 'number', []) };
                geoeffneteDatei = pfad;
                ende(pfad);
            });
            wahl.click();
        });
    }

    // "Speichern als": the browser's own save window where there is one, its file kept for
    // the save that follows; else the player only names the download.
    async function dateiSpeichern(vorschlag, endung, typen, typText) {
        if (!window.showSaveFilePicker)
            return dateiSpeichernPerName(vorschlag, endung, typen, typText);
        let griff;
        try {
            griff = await window.showSaveFilePicker({
                suggestedName: vorschlag || 'spiel.' + endung, types: dateitypen(typen) });
        } catch (fehler) {
            if (!abgebrochen(fehler)) console.error(fehler);
            return '';
        }
        const name = griff.name.replace(/[/\\]/g, '_');
        dateiGriffe.set(modulOrdner + '/' + name, griff);
        return name;
    }

    // The browser saves by downloading: the player only names the file. The name of the
    // last chosen file is proposed; a name without an extension gets the default one.
    function dateiSpeichernPerName(vorschlag, endung, typen, typText) {
        return new Promise((fertig) => {
            const w = fenster(res.texte.speichernUnter, 'speichern');
            const zeile = element('label', 'speicherzeile', w.inhalt);
            const nameTaste = mitMnemonic(element('span', '', zeile), res.texte.dateiname);
            const name = element('input', 'edit rahmen', zeile);
            name.type = 'text';
            name.name = 'dateiname';
            name.value = vorschlag;
            name.spellcheck = false;
            name.autocomplete = 'off';
            // The type of the file, as the module names it: "Bier-Daten (*.SKO)".
            const typZeile = element('label', 'speicherzeile', w.inhalt);
            const typTaste = mitMnemonic(element('span', '', typZeile), typText);
            const typ = element('select', 'edit rahmen', typZeile);
            typ.name = 'dateityp';
            for (const t of JSON.parse(typen)) element('option', '', typ, t.beschreibung);
            const leiste = element('div', 'meldungsknoepfe', w.inhalt);
            const ok = element('button', 'knopf standard', leiste);
            ok.name = 'speichern';
            const okTaste = mitMnemonic(ok, res.texte.speichern);
            const abbruch = element('button', 'knopf', leiste, res.texte.abbrechen);
            abbruch.name = 'abbrechen';
            const gueltig = () => name.value.replace(/[/\\]/g, '').trim() !== '';
            const pruefen = () => { ok.disabled = !gueltig(); };
            name.addEventListener('input', pruefen);
            pruefen();
            const schliessen = (wert) => {
                w.zu();
                fertig(wert);
            };
            const bestaetigen = () => {
                if (!gueltig()) return;
                const n = aufruf('sudko_mit_endung', 'string',
                                 [name.value.replace(/[/\\]/g, '').trim(), endung]);
                dateiGriffe.delete(modulOrdner + '/' + n);
                schliessen(n);
            };
            ok.addEventListener('click', bestaetigen);
            abbruch.addEventListener('click', () => schliessen(''));
            // The underlined letters work: with Alt, or alone where no field takes letters.
            const tasten = [[nameTaste, () => { name.focus(); name.select(); }],
                            [typTaste, () => typ.focus()], [okTaste, bestaetigen]];
            w.fenster.addEventListener('keydown', (e) => {
                if (fokusFalle(w.fenster, e)) e.preventDefault();
                else if (e.key === 'Escape') { e.preventDefault(); schliessen(''); }
                else if (e.key === 'Enter') {
                    e.preventDefault();
                    if (document.activeElement === abbruch) schliessen('');
                    else bestaetigen();
                } else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey &&
                           (e.altKey || document.activeElement.tagName === 'BUTTON')) {
                    const t = tasten.find(([m]) => m && m === e.key.toLowerCase());
                    if (t) {
                        // The window's key, not the page's: Alt+S must not go on to open
                        // the "Spiel" menu once the window has closed.
                        e.preventDefault();
                        e.stopPropagation();
                        t[1]();
                    }
                }
            });
            name.focus();
            name.select();
        });
    }

    // A written file goes back into the player's file where the page keeps its handle, else
    // it is downloaded. Where the browser refuses to write there (a read-only file, no
    // permission), the file is downloaded too, and the player is told so.
    async function ausgeben(pfad) {
        const daten = FS.readFile(pfad);
        const griff = dateiGriffe.get(pfad);
        if (griff) {
            try {
                if (griff.queryPermission &&
                    (await griff.queryPermission({ mode: 'readwrite' })) !== 'granted' &&
                    (await griff.requestPermission({ mode: 'readwrite' })) !== 'granted')
                    throw new Error('no permission to write');
                const schreiber = await griff.createWritable();
                try {
                    await schreiber.write(daten);
                    await schreiber.close();
                } catch (fehler) {
                    // The file stays as it was.
                    await schreiber.abort().catch(() => {});
                    throw fehler;
                }
                return;
            } catch (fehler) {
                console.error(fehler);
                dateiGriffe.delete(pfad);
                herunterladen(pfad, daten);
                await meldung(res.texte.stattdessenHeruntergeladen, res.texte.dateifehler, 0x30);
                return;
            }
        }
        herunterladen(pfad, daten);
    }

    function herunterladen(pfad, daten) {
        const a = element('a', 'unsichtbar', document.body);
        a.href = URL.createObjectURL(new Blob([daten], { type: 'application/octet-stream' }));
        a.download = pfad.slice(pfad.lastIndexOf('/') + 1);
        a.click();
        setTimeout(() => { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
    }

    // ---- Buttons and title -------------------------------------------------------------

    function knoepfeSetzen(an) {
        for (const b of knoepfe) b.disabled = !an;
    }
    // The title line follows at once; the browser's own title, which costs a round's time
    // each when it is set, follows once per frame.
    let fensterTitel = null;
    function titel(text) {
        // The title line names the player, the selected city and the round: a screen
        // reader hears it whenever it changes.
        if ($('titel').textContent !== text) $('ansage').textContent = text;
        $('titel').firstChild ? ($('titel').firstChild.data = text) : ($('titel').textContent = text);
        if (fensterTitel === null) {
            requestAnimationFrame(() => {
                document.title = fensterTitel;
                fensterTitel = null;
            });
        }
        fensterTitel = text;
    }

    // ---- Running the rules -------------------------------------------------------------

    // The rules' flow that `funktion` starts, step by step: each step (a message box, a
    // dialog, a file choice) is shown, and its answer handed back, until the flow has ended.
    // The promise gives the end: {"art": "fertig", "spiel"}. A step the page cannot show
    // drops the flow, so that the next command can run.
    async function ablauf(funktion, argumente) {
        let schritt = frage(funktion, argumente);
        try {
            while (schritt.art !== 'fertig' && schritt.art !== 'besetzt') {
                let knopf = IDCANCEL, text = '';
                if (schritt.art === 'meldung') {
                    knopf = await SudkoSeite.meldung(schritt.text, schritt.titel, schritt.stil);
                } else if (schritt.art === 'wechsel') {
                    knopf = await SudkoSeite.spielerwechsel(schritt.text, schritt.titel,
                                                            schritt.knopf);
                } else if (schritt.art === 'dialog') {
                    knopf = await SudkoSeite.dialog(schritt.vorlage, schritt.felder, schritt.titel);
                } else if (schritt.art === 'oeffnen') {
                    text = await SudkoSeite.dateiOeffnen(schritt.ordner);
                } else if (schritt.art === 'speichern') {
                    text = await SudkoSeite.dateiSpeichern(schritt.vorschlag, schritt.endung,
                                                           schritt.typen, schritt.typText);
                }
                schritt = frage('sudko_antwort', [knopf, text || '']);
            }
        } catch (fehler) {
            aufruf('sudko_abbrechen', null);
            throw fehler;
        }
        return schritt;
    }

    // One command at a time: while the rules wait for the player, nothing else starts.
    async function ausfuehren(funktion, argumente) {
        if (beschaeftigt) return;
        beschaeftigt = true;
        document.body.dataset.beschaeftigt = '1';
        try {
            await ablauf(funktion, argumente);
            await nachBefehl(funktion === 'sudko_befehl' && befehlsart(argumente[0]).speichert);
            behalten();
            berichtZeigen();
            spielendeZeigen();
        } finally {
            beschaeftigt = false;
            delete document.body.dataset.beschaeftigt;
            menueAktualisieren();
            verlaufAktualisieren();
            staedteAktualisieren();
            statuszeileAktualisieren();
            einfuehrungPruefen();
        }
    }

    // ---- The month's report --------------------------------------------------------------

    // After a month that ran to its end the rules' report of it opens beside the main
    // window, a window that blocks nothing: its caption and its lines as one text a screen
    // reader reads from the top, with the keyboard in it. Escape or "Schließen" closes it.
    // The menu item with a check mark switches it, and the browser keeps the choice; without
    // one, the report is shown.
    let berichtAn = true;
    let bericht = null; // the report's window while it is open
    function berichtKey() {
        return ablagePraefix() + 'bericht';
    }
    function berichtSetzen(an) {
        berichtAn = an;
        aufruf('sudko_bericht_an', null, [an ? 1 : 0]);
        for (const p of berichtPunkte) p.setAttribute('aria-checked', an ? 'true' : 'false');
    }
    function berichtAnfangen() {
        let an = true;
        try { an = lokal()?.getItem(berichtKey()) !== '0'; } catch (fehler) { /* blocked */ }
        berichtSetzen(an);
    }
    function berichtSchalten() {
        berichtSetzen(!berichtAn);
        try { lokal()?.setItem(berichtKey(), berichtAn ? '1' : '0'); }
        catch (fehler) { /* refused: the choice holds for this visit */ }
        if (!berichtAn && bericht) bericht.schliessen();
    }

    // A window of text beside the main window (the month's report, the summary at the end):
    // its title, its lines one text that a screen reader reads from the top, and a row of
    // buttons that ends with "Schließen" (Escape too), which gives the focus back to where it
    // was. `vorneAnlegen`, when given, puts its buttons into the row before "Schließen" and
    // gives the first; `danach` runs when the window has gone.
    function textfenster(klasse, kopfId, titel, danach, vorneAnlegen) {
        const vorher = document.activeElement;
        const f = element('div', klasse, document.body);
        f.setAttribute('role', 'dialog');
        const kopf = element('div', 'fenstertitel', f, titel);
        kopf.id = kopfId;
        f.setAttribute('aria-labelledby', kopf.id);
        const text = element('div', 'berichttext', f);
        text.setAttribute('role', 'document');
        text.setAttribute('aria-labelledby', kopf.id);
        text.tabIndex = 0;
        const leiste = element('div', 'meldungsknoepfe', f);
        const vorn = vorneAnlegen ? vorneAnlegen(leiste) : null;
        const zu = element('button', 'knopf', leiste, res.texte.schliessen);
        zu.name = 'schliessen';
        const schliessen = () => {
            f.remove();
            danach();
            einpassen(kartenbild());
            if (f.contains(document.activeElement) || document.activeElement === document.body)
                if (vorher && vorher.isConnected) vorher.focus({ preventScroll: true });
        };
        zu.addEventListener('click', schliessen);
        f.addEventListener('keydown', (ev) => {
            if (ev.key !== 'Escape') return;
            ev.preventDefault();
            ev.stopPropagation();
            schliessen();
        });
        return { fenster: f, kopf, text, vorn, schliessen };
    }

    function berichtZeigen() {
        const b = frage('sudko_bericht', []);
        if (!b) return;
        if (!bericht) {
            const t = textfenster('fenster bericht', 'berichttitel', '', () => { bericht = null; });
            bericht = { fenster: t.fenster, kopf: t.kopf, text: t.text, schliessen: t.schliessen };
        }
        bericht.kopf.textContent = b.titel;
        bericht.text.replaceChildren();
        for (const z of b.zeilen) element('div', 'berichtzeile', bericht.text, z);
        bericht.text.scrollTop = 0;
        // The page may now scroll: the main window fits the room the scroll bar leaves.
        berichtPlatzieren();
        einpassen(kartenbild());
        berichtPlatzieren();
        // The main window stays where it is on the screen: the page does not scroll to the
        // report, which a screen reader reads from its focus.
        bericht.text.focus({ preventScroll: true });
    }

    // The summary of a game that has ended, after the message of its end: a window like the
    // report's, its lines one text that a screen reader reads from the top, with "Neues
    // Spiel" (the menu's) and "Schließen". It stands where the report would.
    let spielende = null;
    function spielendeZeigen() {
        const e = frage('sudko_spielende', []);
        if (!e) return;
        if (spielende) spielende.schliessen();
        const t = textfenster('fenster bericht spielende', 'spielendetitel', e.titel,
            () => { spielende = null; }, (leiste) => {
                const neu = element('button', 'knopf', leiste);
                neu.name = 'neuesSpiel';
                return neu;
            });
        const { fenster: f, text, schliessen } = t;
        for (const z of e.zeilen) element('div', 'berichtzeile', text, z);
        const neu = t.vorn;
        const taste = mitMnemonic(neu, res.texte.neuesSpiel);
        neu.addEventListener('click', () => {
            schliessen();
            kommando(res.neuId);
        });
        f.addEventListener('keydown', (ev) => {
            if (ev.altKey && taste && ev.key.toLowerCase() === taste) {
                ev.preventDefault();
                neu.click();
            }
        });
        spielende = { fenster: f, schliessen };
        berichtPlatzieren(f);
        einpassen(kartenbild());
        berichtPlatzieren(f);
        text.focus({ preventScroll: true });
    }

    // Beside the main window where the page is wide enough, else below it: the module's rule.
    function berichtPlatzieren(f = bericht.fenster) {
        const haupt = $('hauptfenster').getBoundingClientRect();
        const b = f.offsetWidth, h = f.offsetHeight;
        const platz = frage('sudko_fensterplatz', [
            Math.round(haupt.left), Math.round(haupt.top), Math.round(haupt.width),
            Math.round(haupt.height), document.documentElement.clientWidth,
            Math.round(haupt.bottom) + ABSTAND + h, b, h]);
        f.style.left = platz.x + window.scrollX + 'px';
        f.style.top = platz.y + window.scrollY + 'px';
    }

    // ---- Tooltips and the status line ---------------------------------------------------

    // Every button and menu item says what it does, and while it is grayed why: as its
    // tooltip and as its description for a screen reader, in the module's words.
    function beschreibungenSetzen() {
        for (const e of [...befehlsPunkte, ...knoepfe]) {
            if (!e) continue;
            const t = aufruf('sudko_beschreibung', 'string', [Number(e.dataset.id)]);
            if (e.title !== t) e.title = t;
            if (e.getAttribute('aria-description') !== t) e.setAttribute('aria-description', t);
        }
    }

    // Below the buttons, the round, the money, the demand and the beer on hand, as the module
    // words them; shown unless it was switched off under "Statistik", and the browser keeps
    // the choice. F2 has a screen reader read it.
    const statuszeilePunkte = []; // the items with the status line's check mark
    let statuszeileAn = true;
    function statuszeileKey() {
        return ablagePraefix() + 'statuszeile';
    }
    function statuszeileSetzen(an) {
        statuszeileAn = an;
        $('statuszeile').hidden = !an;
        for (const p of statuszeilePunkte) p.setAttribute('aria-checked', an ? 'true' : 'false');
    }
    function statuszeileAnfangen() {
        const z = element('div', '', null);
        z.id = 'statuszeile';
        // No live region: it is read on request (F2), not at every change, and the title line
        // already says a new city.
        $('hauptfenster').insertBefore(z, $('ansage'));
        let an = true;
        try { an = lokal()?.getItem(statuszeileKey()) !== '0'; } catch (fehler) { /* blocked */ }
        statuszeileSetzen(an);
        einpassen(kartenbild ? kartenbild() : null);
    }
    function statuszeileSchalten() {
        statuszeileSetzen(!statuszeileAn);
        try { lokal()?.setItem(statuszeileKey(), statuszeileAn ? '1' : '0'); }
        catch (fehler) { /* refused: the choice holds for this visit */ }
        einpassen(kartenbild ? kartenbild() : null);
    }
    function statuszeileAktualisieren() {
        const z = $('statuszeile');
        const t = aufruf('sudko_statuszeile', 'string', []);
        if (z && z.textContent !== t) z.textContent = t;
    }
    function statuszeileVorlesen() {
        if (!statuszeileAn) return;
        // Emptied first, so that the same line is read again.
        $('ansage').textContent = '';
        requestAnimationFrame(() => { $('ansage').textContent = $('statuszeile').textContent; });
    }

    // ---- The first-game guide ------------------------------------------------------------

    // In the player's first game the hint whose moment has come, after every command, in a
    // window beside the main window that blocks nothing: "Weiter" (Enter) shows the next one
    // that is due, "Keine Hinweise mehr" (Escape) ends the guide. The module decides what is
    // due; the browser keeps the guide's state. "Hilfe" begins it again.
    let einfuehrung = null; // the guide's window while it is open
    function einfuehrungKey() {
        return ablagePraefix() + 'einfuehrung';
    }
    function einfuehrungAnfangen() {
        let gemerkt = '';
        try { gemerkt = lokal()?.getItem(einfuehrungKey()) || ''; } catch (fehler) { /* blocked */ }
        aufruf('sudko_einfuehrung_setzen', null, [gemerkt]);
    }
    function einfuehrungPruefen() {
        einfuehrungZeigen(frage('sudko_einfuehrung', []));
    }
    function einfuehrungZeigen(h) {
        try { lokal()?.setItem(einfuehrungKey(), h.stand); }
        catch (fehler) { /* refused: the guide goes on for this visit */ }
        if (h.text === null) {
            if (einfuehrung) einfuehrung.schliessen();
            return;
        }
        if (!einfuehrung) {
            const vorher = document.activeElement;
            const f = element('div', 'fenster einfuehrung', document.body);
            f.setAttribute('role', 'dialog');
            f.setAttribute('aria-modal', 'false');
            const kopf = element('div', 'fenstertitel', f, h.titel);
            kopf.id = 'einfuehrungtitel';
            f.setAttribute('aria-labelledby', kopf.id);
            f.setAttribute('aria-description', h.tasten);
            const text = element('div', 'einfuehrungtext', f);
            text.tabIndex = 0;
            const leiste = element('div', 'meldungsknoepfe', f);
            const weiter = element('button', 'knopf', leiste, h.weiter);
            weiter.name = 'weiter';
            const aus = element('button', 'knopf', leiste, h.aus);
            aus.name = 'aus';
            const schliessen = () => {
                f.remove();
                einfuehrung = null;
                if (f.contains(document.activeElement) || document.activeElement === document.body)
                    if (vorher && vorher.isConnected) vorher.focus({ preventScroll: true });
            };
            weiter.addEventListener('click', einfuehrungPruefen);
            aus.addEventListener('click', () => einfuehrungZeigen(frage('sudko_einfuehrung_aus', [])));
            f.addEventListener('keydown', (e) => {
                if (e.ctrlKey || e.altKey || e.metaKey) return;
                // The space bar on a button presses it, as everywhere.
                if (e.key === ' ' && e.target.tagName === 'BUTTON') return;
                const tat = aufruf('sudko_einfuehrung_taste', 'string', [e.key]);
                if (!tat) return;
                e.preventDefault();
                e.stopPropagation();
                (tat === 'aus' ? aus : weiter).click();
            });
            einfuehrung = { fenster: f, text, schliessen };
        }
        einfuehrung.text.textContent = h.text;
        einfuehrungPlatzieren();
        einfuehrung.text.focus({ preventScroll: true });
    }

    // Beside the main window by the module's rule, as the report.
    function einfuehrungPlatzieren() {
        berichtPlatzieren(einfuehrung.fenster);
    }

    // ---- Keeping the game in play --------------------------------------------------------

    // After every command the game in play is kept in the browser's own storage as the
    // bytes of its save file (one character per byte), with the name it saves under and what
    // the file holds less exactly than the game (money beyond its range among it), so that
    // the next start of the page brings the game back as it was. Each tab keeps its game
    // under a key of its own, which the tab's session remembers: a reload gives each tab its
    // own game back, and a new tab starts with a copy of the game kept last. Only the few
    // games kept last stay. Without a game nothing is kept. Storage that is full, refused
    // or blocked is said once, and the game goes on.

    // What the names of this copy of the page's stored data begin with: its folder on the
    // server, which is the scope of its service worker, as the worker's caches are named
    // ("sudko https://host/a/ "). Two copies of the page on one origin keep their games apart.
    function ablagePraefix() {
        return `sudko ${new URL('.', window.location.href).href} `;
    }
    const PRAEFIX = ablagePraefix();
    const SPIEL = PRAEFIX + 'spiel:', ANGABEN = PRAEFIX + 'angaben:';
    // In the tab's session: its key, and whether a page of the tab runs under it now.
    const TAB = PRAEFIX + 'tab', OFFEN = PRAEFIX + 'offen';
    const HOECHSTENS = 5; // games kept at most
    // The one kept game of the page's earlier versions, for the whole origin.
    const ALT_SPIEL = 'sudko-spiel', ALT_NAME = 'sudko-spiel-datei', ALT_PROBE = 'sudko-platz';

    // The storages, or null where the browser blocks them (reading them throws).
    function lokal() {
        try { return window.localStorage || null; } catch (fehler) { return null; }
    }
    function sitzung() {
        try { return window.sessionStorage || null; } catch (fehler) { return null; }
    }
    function zufallsKennung() {
        const z = new Uint32Array(2);
        crypto.getRandomValues(z);
        return z[0].toString(36) + z[1].toString(36);
    }
    const besuch = zufallsKennung(); // this page's visit, named in what it keeps
    let tabKennung = zufallsKennung(); // the key the tab keeps its game under

    let behaltenerStand = null; // what is kept under the tab's key now, as far as the page knows
    let behaltenGemeldet = false;
    // The storage refused a text of this length: a game at least as long is not offered to
    // it again, so that a huge history does not cost a copy of the whole file every round.
    let abgewiesenAb = Infinity;
    // After the storage's first refusal, how long a text it takes is found once with a text
    // of the page's own under a key of its own: a game that shrinks a little every round, as
    // one whose history drops huge old rows does, is then not copied and offered every round
    // while it is still far too long.
    const PROBE = PRAEFIX + 'platz';
    let geprobt = false;
    function platzErmitteln(speicher, bis) {
        let ja = 0, nein = bis;
        while (nein - ja > Math.max(64, nein >> 10)) {
            const mitte = Math.floor((ja + nein) / 2);
            try {
                speicher.setItem(PROBE, 'x'.repeat(mitte));
                ja = mitte;
            } catch (fehler) {
                nein = mitte;
            }
        }
        probeEntfernen(speicher);
        return nein;
    }
    function probeEntfernen(speicher) {
        try { speicher.removeItem(PROBE); } catch (e) { /* refused */ }
    }

    // The save file's bytes, or null when they are `grenze` bytes or more.
    function spielBytes(grenze = Infinity) {
        const zeiger = aufruf('sudko_spieltext', 'number');
        const laenge = aufruf('sudko_spieltext_laenge', 'number');
        if (laenge >= grenze) return null;
        const bytes = Module.HEAPU8.subarray(zeiger, zeiger + laenge);
        let text = '';
        for (let i = 0; i < bytes.length; i += 8192)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
        return text;
    }

    // The game kept under `kennung`, or null.
    function gespeichertesSpiel(speicher, kennung) {
        const text = speicher.getItem(SPIEL + kennung);
        if (!text) return null;
        let angaben = null;
        try { angaben = JSON.parse(speicher.getItem(ANGABEN + kennung)); } catch (e) { /* none */ }
        if (!angaben || typeof angaben !== 'object') angaben = {};
        return { kennung, text, name: String(angaben.datei || ''),
                 genau: String(angaben.genau || ''), zeit: Number(angaben.zeit) || 0 };
    }
    // The keys of the games kept, the one kept last first.
    function alleSpiele(speicher) {
        const spiele = [];
        for (let i = 0; i < speicher.length; ++i) {
            const k = speicher.key(i);
            if (k && k.startsWith(SPIEL)) {
                const kennung = k.slice(SPIEL.length);
                let zeit = 0;
                try { zeit = Number(JSON.parse(speicher.getItem(ANGABEN + kennung)).zeit) || 0; }
                catch (e) { /* without its details: the oldest */ }
                spiele.push({ kennung, zeit });
            }
        }
        return spiele.sort((a, b) => b.zeit - a.zeit).map((s) => s.kennung);
    }
    // The text goes first, its details after it: a game is kept whole or not at all.
    function schreiben(speicher, kennung, text, name, genau) {
        speicher.setItem(SPIEL + kennung, text);
        speicher.setItem(ANGABEN + kennung,
                         JSON.stringify({ datei: name, genau, zeit: Date.now(), besuch }));
    }
    function entfernen(speicher, kennung) {
        speicher.removeItem(SPIEL + kennung);
        speicher.removeItem(ANGABEN + kennung);
    }
    // Only the games kept last stay; the tab's own is never dropped.
    function aufraeumen(speicher) {
        for (const k of alleSpiele(speicher).filter((k) => k !== tabKennung).slice(HOECHSTENS - 1))
            entfernen(speicher, k);
    }

    function einmalSagen(text) {
        if (behaltenGemeldet) return;
        behaltenGemeldet = true;
        meldung(text, 'SUDKO!', 0x30);
    }

    function behalten() {
        const text = spielBytes(abgewiesenAb);
        if (text === null) {
            // Too long for the storage: an older, shorter state kept before goes, as it does
            // when the storage refuses.
            if (behaltenerStand) vergessen();
            return;
        }
        const name = text ? aufruf('sudko_dateiname', 'string') : '';
        const genau = text ? aufruf('sudko_spielgenau', 'string') : '';
        const stand = text ? [text, name, genau].join('\0') : '';
        if (stand === behaltenerStand) return;
        const speicher = lokal();
        if (!speicher) {
            if (text) einmalSagen(res.texte.speicherGesperrt);
            return;
        }
        try {
            if (text) {
                schreiben(speicher, tabKennung, text, name, genau);
                aufraeumen(speicher);
            } else {
                entfernen(speicher, tabKennung);
            }
            behaltenerStand = stand;
        } catch (fehler) {
            // Half a game is never left behind.
            try { entfernen(speicher, tabKennung); } catch (e) { /* refused */ }
            behaltenerStand = null;
            if (text) abgewiesenAb = Math.min(abgewiesenAb, text.length);
            if (text && !geprobt) {
                geprobt = true;
                abgewiesenAb = Math.min(abgewiesenAb, platzErmitteln(speicher, text.length));
            }
            einmalSagen(res.texte.nichtAufbewahrt);
        }
    }

    // The tab's kept game goes; the other tabs' stay.
    function vergessen() {
        const speicher = lokal();
        try { if (speicher) entfernen(speicher, tabKennung); } catch (fehler) { /* nothing kept */ }
        behaltenerStand = '';
    }

    // A kept game of an earlier version of the page becomes one of this copy's games.
    function altesSpielUebernehmen(speicher) {
        try {
            const text = speicher.getItem(ALT_SPIEL);
            if (text) {
                const kennung = zufallsKennung();
                try {
                    schreiben(speicher, kennung, text, speicher.getItem(ALT_NAME) || '', '');
                } catch (fehler) {
                    entfernen(speicher, kennung); // tried again at the next start
                    return;
                }
            }
            for (const k of [ALT_SPIEL, ALT_NAME, ALT_PROBE]) speicher.removeItem(k);
        } catch (fehler) { /* refused: nothing to take over */ }
    }

    // The tab's key and the game it starts with. The session keeps the key over a reload.
    // A tab without one (a new tab) takes a key of its own and a copy of the game kept last;
    // so does a tab whose session shows a page running under its key: a tab opened as a copy
    // of another takes that one's session along.
    function tabSpiel(speicher) {
        const tab = sitzung();
        let eigene = null, belegt = false;
        try {
            eigene = tab && tab.getItem(TAB);
            belegt = !!(tab && tab.getItem(OFFEN));
        } catch (fehler) { /* no session: a new tab every time */ }
        let spiel = null;
        try {
            if (eigene) spiel = gespeichertesSpiel(speicher, eigene);
            else spiel = alleSpiele(speicher).map((k) => gespeichertesSpiel(speicher, k))
                                             .find((s) => s) || null;
        } catch (fehler) { /* nothing to read */ }
        if (eigene && !belegt) tabKennung = eigene;
        try {
            if (tab) {
                tab.setItem(TAB, tabKennung);
                tab.setItem(OFFEN, besuch);
            }
        } catch (fehler) { /* the next start is a new tab's */ }
        return spiel;
    }

    // The page that leaves the tab no longer runs under its key; one that comes back from
    // the browser's history does again.
    function tabBeobachten() {
        const tab = sitzung();
        window.addEventListener('pagehide', () => {
            try { if (tab && tab.getItem(OFFEN) === besuch) tab.removeItem(OFFEN); } catch (e) { /* gone */ }
        });
        window.addEventListener('pageshow', (e) => {
            if (!e.persisted) return;
            try { if (tab) tab.setItem(OFFEN, besuch); } catch (fehler) { /* no session */ }
        });
        // Another tab wrote under this tab's key (a copy of the tab that started before
        // it was told apart): this tab goes on under a key of its own and keeps its game
        // there. A game another tab dropped is kept again by the next command.
        window.addEventListener('storage', (e) => {
            if (e.key !== ANGABEN + tabKennung && e.key !== SPIEL + tabKennung) return;
            if (e.newValue === null) {
                behaltenerStand = null;
                return;
            }
            let angaben = null;
            try { angaben = JSON.parse(e.newValue); } catch (fehler) { return; }
            if (!angaben || angaben.besuch === besuch) return;
            tabKennung = zufallsKennung();
            try { sitzung()?.setItem(TAB, tabKennung); } catch (fehler) { /* no session */ }
            behaltenerStand = null;
            if (!beschaeftigt) behalten();
        });
    }

    // The kept game is loaded as an opened file is, then made exact where the file is not;
    // one the rules refuse is dropped after their message.
    async function wiederherstellen() {
        const speicher = lokal();
        tabBeobachten();
        if (!speicher) return;
        // A page closed while it probed the storage leaves its probe behind.
        probeEntfernen(speicher);
        altesSpielUebernehmen(speicher);
        const spiel = tabSpiel(speicher);
        if (!spiel) {
            behaltenerStand = '';
            return;
        }
        const bytes = new Uint8Array(spiel.text.length);
        for (let i = 0; i < bytes.length; ++i) bytes[i] = spiel.text.charCodeAt(i) & 0xff;
        const pfad = modulOrdner + '/.behalten';
        beschaeftigt = true;
        document.body.dataset.beschaeftigt = '1';
        try {
            FS.writeFile(pfad, bytes);
            const zurueck = (await ablauf('sudko_wiederherstellen',
                [pfad, spiel.name, spiel.genau])).spiel;
            if (!zurueck) {
                try { entfernen(speicher, spiel.kennung); } catch (fehler) { /* refused */ }
                behaltenerStand = '';
            } else if (spiel.kennung === tabKennung) {
                behaltenerStand = [spiel.text, spiel.name, spiel.genau].join('\0');
            }
        } finally {
            try { FS.unlink(pfad); } catch (e) { /* not written */ }
            beschaeftigt = false;
            delete document.body.dataset.beschaeftigt;
        }
        // A game taken from another key is the tab's own from now on.
        if (behaltenerStand === null) behalten();
    }

    // ---- The history window ------------------------------------------------------------

    let verlauf = null; // the window, its charts and table, and what they show, while it exists
    let chartGeladen = null;

    // The chart library is loaded the first time the window opens.
    function chartLaden() {
        if (!chartGeladen) {
            chartGeladen = new Promise((fertig, fehler) => {
                const skript = element('script', '', document.head);
                skript.src = 'chart.umd.js';
                skript.onload = fertig;
                skript.onerror = fehler;
            });
        }
        return chartGeladen;
    }

    // A long history has thousands of points: the module draws each chart's company lines and
    // markers into a picture of the plot area's device pixels, as the desktop draws them (lines
    // reduced to the pixel columns, markers only where they do not overlap), and the chart
    // puts it down under the victory line. The library draws no company line or marker itself;
    // it keeps the rows for the texts under the pointer and draws the point under it.
    // The module's picture for the chart as it is laid out now, unless it has it already.
    function linienbildMachen(chart) {
        const a = chart.chartArea, r = chart.currentDevicePixelRatio || 1;
        if (!a || !verlauf) return;
        // The companies whose lines are shown (a click on the legend hides one).
        let sichtbar = 0;
        for (let c = 0; c < res.verlauf.farben.length; ++c)
            if (chart.isDatasetVisible(c)) sichtbar |= 1 << c;
        const schluessel = [verlauf.stand, a.left, a.top, a.width, a.height, r, sichtbar].join();
        if (chart.$sudkoBild === schluessel) return;
        chart.$sudkoBild = schluessel;
        const z = Module.ccall('sudko_verlauf_bild', 'number',
                               ['number', 'number', 'number', 'number', 'number', 'number',
                                'number'],
                               [chart.canvas.dataset.art === 'wert' ? 1 : 0, a.left * r,
                                a.top * r, a.width * r, a.height * r, r, sichtbar]);
        const [zeiger, x, y, b, h] = new Int32Array(Module.HEAPU8.buffer, z, 5);
        const leinwand = chart.$sudkoLeinwand ||
            (chart.$sudkoLeinwand = document.createElement('canvas'));
        if (b > 0 && h > 0) {
            if (leinwand.width !== b || leinwand.height !== h) {
                leinwand.width = b;
                leinwand.height = h;
            }
            leinwand.getContext('2d').putImageData(new ImageData(
                new Uint8ClampedArray(Module.HEAPU8.buffer, zeiger, b * h * 4), b, h), 0, 0);
        }
        chart.$sudkoOrt = b > 0 && h > 0 ? [x, y] : null;
    }
    // The rows company c's line went through in the chart's last picture.
    function linienZeilen(chart, c) {
        const z = Module.ccall('sudko_verlauf_zeilen', 'number', ['number', 'number'],
                               [chart.canvas.dataset.art === 'wert' ? 1 : 0, c]);
        const n = new Int32Array(Module.HEAPU8.buffer, z, 1)[0];
        return new Int32Array(Module.HEAPU8.buffer, z + 4, n).slice();
    }

    // For the texts under the pointer each line's points are the rows it goes through in the
    // chart's picture (before the chart is laid out, every row).
    function zeilenWaehlen(chart) {
        const r = chart.$sudkoReihen;
        if (!r) return;
        for (let c = 0; c < r.length; ++c) {
            const ds = chart.data.datasets[c];
            const wahl = chart.$sudkoBild ? linienZeilen(chart, c) : null;
            const alle = !wahl || wahl.length === r[c].length;
            ds.data = alle ? r[c] : Array.from(wahl, (i) => r[c][i]);
            ds.$sudkoZeilen = alle ? null : wahl;
        }
        chart.$sudkoGewaehlt = chart.$sudkoBild;
    }

    const linienBild = {
        id: 'sudkoLinien',
        beforeDatasetsDraw(chart) {
            linienbildMachen(chart);
            if (!chart.$sudkoOrt) return;
            const ctx = chart.ctx;
            ctx.save();
            ctx.setTransform(1, 0, 0, 1, 0, 0);
            ctx.drawImage(chart.$sudkoLeinwand, chart.$sudkoOrt[0], chart.$sudkoOrt[1]);
            ctx.restore();
        },
        // The library lays the company lines out (they give the plot its margin) but does not
        // draw them.
        beforeDatasetDraw(chart, { index }) {
            return index >= res.verlauf.farben.length;
        },
    };

    function diagramm(eltern, titel, achse, wert) {
        // One series per company in its colour; the shares' victory line comes after them.
        const bild = res.verlauf, firmen = bild.farben.length;
        const rahmen = element('div', 'diagramm', eltern);
        const leinwand = element('canvas', '', rahmen);
        leinwand.dataset.art = wert ? 'wert' : 'anteil';
        // Each line has its marker and, for some, a dash pattern, so that the lines part
        // without their colours.
        const punkt = { kreis: 'circle', quadrat: 'rect', dreieck: 'triangle', raute: 'rectRot',
                        kreuz: 'crossRot' };
        // The library draws neither line nor marker: linienBild puts down the module's picture
        // of them.
        const datensaetze = bild.farben.map((farbe, c) => ({
            label: '', data: [], borderColor: farbe, backgroundColor: farbe,
            borderWidth: bild.linie, pointStyle: punkt[bild.marken[c]],
            pointRadius: 0, pointHitRadius: 6, pointHoverRadius: bild.markenGroesse / 2 + 1,
        }));
        if (!wert) {
            datensaetze.push({ label: '', data: [], borderColor: '#000', backgroundColor: '#000',
                               borderWidth: bild.linie,
                               borderDash: [bild.siegStrich, bild.siegLuecke], pointRadius: 0,
                               pointStyle: 'line',
                               pointHitRadius: 0 });
        }
        // The program's font, not the library's own.
        Chart.defaults.font.family = res.schrift.familie;
        Chart.defaults.font.size = res.schrift.pixel;
        // The axes' ranges and marks are the module's: its marks replace the library's, and
        // each is labelled with the module's text.
        const achseVon = (art) => ({
            type: 'linear',
            afterBuildTicks: (a) => {
                const k = a.chart.$sudkoAchsen && a.chart.$sudkoAchsen[art];
                if (k) a.ticks = k.marken.map(([value]) => ({ value }));
            },
            ticks: {
                autoSkip: false,
                callback: (wert, i, marken) => {
                    const k = leinwand.$sudkoAchsen && leinwand.$sudkoAchsen[art];
                    const m = k && k.marken.find(([w]) => w === wert);
                    return m ? m[1] : '';
                },
            },
        });
        return new Chart(leinwand, {
            type: 'line',
            plugins: [linienBild],
            data: { datasets: datensaetze },
            options: {
                animation: false, parsing: false, responsive: true, maintainAspectRatio: false,
                // Another size draws another picture, whose rows the points follow once it is
                // laid out.
                onResize: (d) => requestAnimationFrame(() => {
                    if (!d.canvas) return;
                    linienbildMachen(d);
                    if (d.$sudkoBild === d.$sudkoGewaehlt) return;
                    zeilenWaehlen(d);
                    d.update('none');
                }),
                // Drawn for the device pixels the window covers at its scale.
                devicePixelRatio: verlaufAufloesung(),
                interaction: { mode: 'nearest', intersect: false, axis: 'xy' },
                scales: {
                    x: { ...achseVon('runden'), title: { display: true, text: bild.rundenAchse } },
                    y: { ...achseVon(wert ? 'wert' : 'anteil'),
                         title: { display: true, text: achse } },
                },
                plugins: {
                    title: { display: true, text: titel },
                    // The owners stand in the legend of the values; the shares' legend names
                    // only the victory line.
                    legend: { labels: { filter: (l) => (wert ? l.datasetIndex < firmen
                                                               : l.datasetIndex === firmen),
                                        usePointStyle: true } },
                    // The texts under the pointer are the module's, as the game prints numbers.
                    tooltip: {
                        filter: (t) => t.datasetIndex < firmen,
                        callbacks: {
                            title: (ts) => (ts.length ? hinweis(wert, ts[0])[0] : ''),
                            label: (t) => hinweis(wert, t)[1],
                        },
                    },
                },
            },
        });
    }

    // Title and line of the text under the pointer at a point of a company's line.
    function hinweis(wert, t) {
        // A line of many rows goes through some of them: the point's row.
        const zeilen = t.dataset.$sudkoZeilen;
        return aufruf('sudko_verlauf_hinweis', 'string',
                      [wert ? 1 : 0, t.datasetIndex,
                       zeilen ? zeilen[t.dataIndex] : t.dataIndex]).split('\n');
    }

    // The device pixels per pixel of the history window.
    const verlaufAufloesung = () => (window.devicePixelRatio || 1) * verlaufMassstab;

    // The history window's top in view: where the window does not fit the viewport, the page
    // scrolls to its top (its caption and close button), never to its bottom.
    function verlaufOben() {
        const f = verlauf.fenster;
        if (finger) {
            f.scrollTop = 0;
            return;
        }
        const r = f.getBoundingClientRect();
        if (r.top < 0 || r.bottom > window.innerHeight) window.scrollBy(0, r.top - RAND);
    }

    async function verlaufZeigen() {
        if (verlauf) {
            verlaufOben();
            return;
        }
        try {
            await chartLaden();
        } catch (fehler) {
            // The chart library did not come: a cache that lost it and no network, or a page
            // built without it (npm ci not run).
            chartGeladen = null;
            await meldung(res.texte.seiteFehlt.replace('%s', 'chart.umd.js'), 'SUDKO!', 0x30);
            return;
        }
        if (verlauf) return;
        const f = element('div', 'fenster verlauf', document.body);
        f.setAttribute('role', 'dialog');
        f.setAttribute('aria-label', res.texte.verlauf);
        const kopf = element('div', 'fenstertitel', f, res.texte.verlauf);
        const zu = element('button', 'schliessen', kopf, '×');
        zu.title = res.texte.schliessen;
        zu.setAttribute('aria-label', zu.title);
        const schliessen = () => {
            for (const d of verlauf.diagramme) d.destroy();
            f.remove();
            verlauf = null;
            einpassen(kartenbild());
        };
        zu.addEventListener('click', schliessen);
        // Escape closes it, as it closes a dialog.
        f.tabIndex = -1;
        f.addEventListener('keydown', (e) => {
            if (e.key === 'Escape') {
                e.preventDefault();
                schliessen();
            }
        });
        // Its width at the scale of one, before it scales with the main window.
        f.style.width = VERLAUF_BREITE + 'px';
        const breite = f.offsetWidth;
        const inhalt = element('div', 'inhalt', f);
        verlauf = {
            fenster: f, breite, stand: -1, beginn: -1, erste: 0, anzahl: 0, namen: '',
            reihen: { wert: [], anteil: [] },
            diagramme: [diagramm(inhalt, res.verlauf.wertTitel, res.verlauf.wertAchse, true),
                        diagramm(inhalt, res.verlauf.anteilTitel, res.verlauf.anteilAchse, false)],
            // The charts' numbers as a table below them.
            tabelle: VerlaufsTabelle.machen(inhalt, res.texte.verlaufInZahlen,
                                            1 + 2 * res.verlauf.farben.length),
        };
        verlaufAktualisieren();
        // Beside the main window, at its scale, or below it: the main window makes room first
        // where it can.
        einpassen(kartenbild());
        // The keyboard goes into the window, to the numbers of the latest round, without
        // scrolling there: the window opens at its top.
        verlauf.tabelle.neuesteFokussieren();
        verlaufOben();
    }

    // Beside the main window where the page is wide enough, else below it: the module's
    // rule, on a page that grows downward as far as needed; at `s` screen pixels per pixel.
    function verlaufPlatzieren(s) {
        const f = verlauf.fenster;
        const raum = document.documentElement.clientWidth;
        // As wide as it wants at its scale, or as the viewport is.
        f.style.width = Math.min(VERLAUF_BREITE, (raum - 2 * RAND) / s -
                                 (verlauf.breite - VERLAUF_BREITE)) + 'px';
        document.documentElement.style.setProperty('--verlauf', String(s));
        const r = verlaufAufloesung();
        for (const d of verlauf.diagramme || []) {
            if (d.options.devicePixelRatio === r) continue;
            d.options.devicePixelRatio = r;
            if (d.config.options) d.config.options.devicePixelRatio = r;
            d.resize();
        }
        if (finger) {
            f.style.left = f.style.top = '';
            return;
        }
        const haupt = $('hauptfenster').getBoundingClientRect();
        const b = Math.round(f.offsetWidth * s), h = Math.round(f.offsetHeight * s);
        const platz = frage('sudko_fensterplatz', [
            Math.round(haupt.left), Math.round(haupt.top), Math.round(haupt.width),
            Math.round(haupt.height), raum, Math.round(haupt.bottom) + ABSTAND + h, b, h]);
        f.style.left = (platz.x + window.scrollX) / s + 'px';
        f.style.top = (platz.y + window.scrollY) / s + 'px';
    }

    // A new round, a load or a new game redraws the charts. The window keeps the rows it has
    // drawn: it drops those the history no longer holds and adds only the new ones, so that a
    // round costs the same whatever the history holds.
    function verlaufAktualisieren() {
        if (!verlauf) return;
        const stand = aufruf('sudko_verlauf_stand', 'number', []);
        if (stand === verlauf.stand) return;
        verlauf.stand = stand;
        const v = JSON.parse(aufruf('sudko_verlauf', 'string',
                                    [verlauf.beginn, verlauf.erste + verlauf.anzahl]));
        const [werte, anteile] = verlauf.diagramme;
        const firmen = res.verlauf.farben.length;
        const tabelle = verlauf.tabelle;
        // Every row of each company's lines; the charts draw those the module chooses.
        const reihen = verlauf.reihen;
        if (v.beginn !== verlauf.beginn) {
            for (let c = 0; c < firmen; ++c) {
                reihen.wert[c] = [];
                reihen.anteil[c] = [];
            }
            tabelle.leeren();
            verlauf.beginn = v.beginn;
            verlauf.erste = v.erste;
            verlauf.anzahl = 0;
        }
        // The oldest rows the history has dropped.
        const weg = Math.min(v.erste - verlauf.erste, verlauf.anzahl);
        for (let c = 0; c < firmen; ++c) {
            for (const r of [reihen.wert, reihen.anteil]) r[c].splice(0, weg);
        }
        tabelle.abschneiden(weg);
        verlauf.erste = v.erste;
        verlauf.anzahl += v.zeilen.length - weg;
        const namen = JSON.stringify(v.namen);
        for (let c = 0; c < firmen; ++c) {
            // Every human's line stands out.
            const breite = v.breiten[c];
            for (const d of [werte, anteile]) {
                d.data.datasets[c].label = v.namen[c];
                d.data.datasets[c].borderWidth = breite;
                d.data.datasets[c].borderDash = res.verlauf.gestrichelt[c]
                    ? [res.verlauf.strich * breite, res.verlauf.luecke * breite] : [];
            }
            for (const z of v.zeilen) {
                reihen.wert[c].push({ x: z.runde, y: z.wert[c] });
                reihen.anteil[c].push({ x: z.runde, y: z.anteil[c] });
            }
        }
        // The victory line inside the share axis; above it, only its legend entry.
        const sieg = anteile.data.datasets[firmen];
        sieg.label = v.siegText;
        sieg.data = v.siegSichtbar
            ? [{ x: v.runden.von, y: v.sieg }, { x: v.runden.bis, y: v.sieg }] : [];
        if (namen !== verlauf.namen) {
            tabelle.kopf(v.kopf);
        }
        verlauf.namen = namen;
        tabelle.anhaengen(v.zeilen.map((z) => [String(z.runde), ...z.texte]));
        tabelle.ansEnde();
        const achsen = [[werte, v.wertAchse], [anteile, v.anteilAchse]];
        for (const [d, y] of achsen) {
            d.canvas.$sudkoAchsen = { runden: v.runden, wert: y, anteil: y };
            d.$sudkoAchsen = d.canvas.$sudkoAchsen;
            d.options.scales.x.min = v.runden.von;
            d.options.scales.x.max = v.runden.bis;
            d.options.scales.y.min = y.von;
            d.options.scales.y.max = y.bis;
            // For the texts under the pointer the rows each line goes through (where the chart
            // is not laid out yet, every row): the picture is made for the chart's plot as it
            // is, and again when the update lays it out anew.
            d.$sudkoReihen = d === werte ? reihen.wert : reihen.anteil;
            linienbildMachen(d);
            zeilenWaehlen(d);
            d.update('none');
            // A chart laid out for the first time, or anew, has its plot only now.
            if (d.$sudkoBild !== d.$sudkoGewaehlt) {
                zeilenWaehlen(d);
                d.update('none');
            }
        }
    }

    // The file that was opened has been read, and a file a save command wrote goes to the
    // player as a download: neither stays in the module's file system.
    async function nachBefehl(speichern) {
        if (geoeffneteDatei) {
            try { FS.unlink(geoeffneteDatei); } catch (e) { /* already gone */ }
            geoeffneteDatei = '';
        }
        // A loaded game comes with a history of its own; a refused file leaves the game in
        // play, with its file and that file's handle.
        if (gewaehlt && aufruf('sudko_verlauf_stand', 'number', []) !== gewaehlt.stand) {
            if (gewaehlt.griff) dateiGriffe.set(gewaehlt.pfad, gewaehlt.griff);
            else dateiGriffe.delete(gewaehlt.pfad);
        }
        gewaehlt = null;
        // Only the file the game saves under keeps its handle: a new game has none.
        const name = aufruf('sudko_dateiname', 'string', []);
        for (const pfad of [...dateiGriffe.keys()]) if (pfad !== name) dateiGriffe.delete(pfad);
        if (!speichern) return;
        const gespeichert = aufruf('sudko_gespeichert', 'string', []);
        if (gespeichert) {
            try {
                await ausgeben(gespeichert);
            } finally {
                FS.unlink(gespeichert);
            }
        }
    }

    // What the module says of a command id: who carries it out, whether it writes the file.
    function befehlsart(id) {
        return res.befehle.find((b) => b.id === id) || { ausfuehrung: '', speichert: false };
    }

    // Before New, Open or Exit replaces a game with changes since its last save, the player
    // is asked; true when the command may go on.
    async function darfGehen(id) {
        if (beschaeftigt || !aufruf('sudko_ungesichert', 'number', [id])) return true;
        const a = await meldung(res.texte.ungesichertFrage, 'SUDKO!', res.ungesichertStil);
        if (aufruf('sudko_vorher_speichern', 'number', [a]))
            await ausfuehren('sudko_befehl', [res.speichernId]);
        return aufruf('sudko_weiter_nach', 'number', [a]) === 1;
    }

    async function kommando(id) {
        menueSchliessen();
        if (!(await darfGehen(id))) return;
        const art = befehlsart(id).ausfuehrung;
        if (art === 'beenden') {
            // The manual's window goes with the game, as on the desktop; so does the kept
            // game: "Ende" ends it, and the next visit starts without one.
            vergessen();
            if (handbuch && !handbuch.closed) handbuch.close();
            window.location.href = res.ende;
        } else if (art === 'handbuch') {
            handbuch = window.open(res.handbuch, 'sudko-handbuch');
        } else if (art === 'verlauf') {
            verlaufZeigen();
        } else if (art === 'bericht') {
            berichtSchalten();
        } else if (art === 'statuszeile') {
            statuszeileSchalten();
        } else if (art === 'einfuehrung') {
            einfuehrungZeigen(frage('sudko_einfuehrung_vonvorn', []));
        } else {
            ausfuehren('sudko_befehl', [id]);
        }
    }

    // ---- Menu --------------------------------------------------------------------------

    function menueAufbauen() {
        const leiste = $('menueleiste');
        leiste.setAttribute('aria-label', res.texte.menueleiste);
        let popup = null;
        for (const p of res.menue) {
            if (p.ebene === 0) {
                const kopf = element('div', 'menuekopf', leiste);
                kopf.setAttribute('role', 'menuitem');
                kopf.tabIndex = -1;
                kopf.dataset.mnemonic = mitMnemonic(kopf, p.text);
                if (p.id === 0) {
                    popup = element('div', 'popup', kopf);
                    popup.setAttribute('role', 'menu');
                    kopf.setAttribute('aria-haspopup', 'menu');
                    kopf.setAttribute('aria-expanded', 'false');
                    kopf.addEventListener('mousedown', (e) => {
                        if (e.button !== 0 || e.target.closest('.popup')) return;
                        e.preventDefault();
                        if (offenesMenue === kopf) menueSchliessen(); else menueOeffnen(kopf);
                    });
                } else {
                    popup = null;
                    kopf.dataset.id = String(p.id);
                    if (p.anfangsGrau) kopf.classList.add('grau');
                    befehlsPunkte.push(kopf);
                    kopf.addEventListener('mousedown', (e) => {
                        if (e.button !== 0) return;
                        e.preventDefault();
                        if (!kopf.classList.contains('grau')) kommando(p.id);
                    });
                }
                continue;
            }
            if (!popup) continue;
            if (p.text === '') {
                element('div', 'trenner', popup).setAttribute('role', 'separator');
                continue;
            }
            const punkt = element('div', 'menuepunkt', popup);
            punkt.setAttribute('role', 'menuitem');
            punkt.tabIndex = -1;
            punkt.dataset.id = String(p.id);
            punkt.dataset.mnemonic = mitMnemonic(punkt, p.text);
            if (befehlsart(p.id).ausfuehrung === 'bericht') {
                punkt.setAttribute('role', 'menuitemcheckbox');
                berichtPunkte.push(punkt);
            }
            if (befehlsart(p.id).ausfuehrung === 'statuszeile') {
                punkt.setAttribute('role', 'menuitemcheckbox');
                statuszeilePunkte.push(punkt);
            }
            if (p.anfangsGrau) punkt.classList.add('grau');
            befehlsPunkte.push(punkt);
            punkt.addEventListener('mouseup', (e) => {
                if (e.button !== 0 || punkt.classList.contains('grau')) return;
                kommando(p.id);
            });
            punkt.addEventListener('mouseenter', () => markiere(punkt));
            menuePunkte.set(p.id, punkt);
        }
    }

    // Every item with a command is grayed while the rules find the command not available.
    const befehlsPunkte = [];
    const berichtPunkte = []; // the items with the report's check mark
    function menueAktualisieren() {
        for (const p of befehlsPunkte) {
            const an = aufruf('sudko_verfuegbar', 'number', [Number(p.dataset.id)]);
            p.classList.toggle('grau', !an);
            p.setAttribute('aria-disabled', an ? 'false' : 'true');
        }
        beschreibungenSetzen();
    }

    const koepfe = () => [...$('menueleiste').children];
    const punkteIn = (kopf) => [...kopf.querySelectorAll('.menuepunkt')];

    // The keyboard focus follows the marked item, so that a screen reader reads it; it
    // goes back where it was when the menu closes.
    let vorMenue = null;
    function markiere(punkt) {
        if (!offenesMenue) return;
        for (const p of punkteIn(offenesMenue)) p.classList.toggle('markiert', p === punkt);
        if (punkt) punkt.focus();
    }

    // Opens entry `kopf` of the bar with the item of command `markiert` marked (0 none).
    function menueOeffnen(kopf, markiert) {
        if (beschaeftigt) return;
        menueSchliessen();
        menueAktualisieren();
        if (!$('menueleiste').contains(document.activeElement)) vorMenue = document.activeElement;
        offenesMenue = kopf;
        kopf.classList.add('offen');
        if (kopf.hasAttribute('aria-expanded')) kopf.setAttribute('aria-expanded', 'true');
        kopf.focus();
        const punkt = punkteIn(kopf).find((p) => Number(p.dataset.id) === markiert);
        if (punkt) markiere(punkt);
    }

    // The bar in the state the module answered: an entry open, or none; a command chosen.
    function menueZeigen(a) {
        if (a.befehl) kommando(a.befehl);
        else if (a.kopf < 0) menueSchliessen();
        else menueOeffnen(koepfe()[a.kopf], a.markiert);
        return a.verbraucht;
    }

    function menueSchliessen() {
        if (!offenesMenue) return;
        offenesMenue.classList.remove('offen');
        if (offenesMenue.hasAttribute('aria-expanded'))
            offenesMenue.setAttribute('aria-expanded', 'false');
        for (const p of punkteIn(offenesMenue)) p.classList.remove('markiert');
        offenesMenue = null;
        if ($('menueleiste').contains(document.activeElement)) {
            if (vorMenue && vorMenue.isConnected) vorMenue.focus({ preventScroll: true });
            else document.activeElement.blur();
        }
        vorMenue = null;
    }

    // Keys while the bar is active: where they lead is the module's walk.
    function menueTaste(e) {
        const markiert = punkteIn(offenesMenue).find((p) => p.classList.contains('markiert'));
        return menueZeigen(frage('sudko_menue_taste', [koepfe().indexOf(offenesMenue),
                                  markiert ? Number(markiert.dataset.id) : 0, e.key]));
    }

    // ---- The window on the screen -------------------------------------------------------

    // The main window and the modal windows over it are scaled to the largest size at which
    // the main window fits the viewport with a small margin: text, dialogs and buttons grow
    // with it, and the map is drawn anew in the device pixels it covers. The scale is a
    // whole number of tenths of a device pixel per map pixel, at which the map's 550 x 270
    // pixels cover whole device pixels.
    let massstab = 1;
    let kartenMassstab = 1; // screen pixels per map pixel: the window's scale, or for fingers the map's own
    let verlaufMassstab = 1; // the history window's
    let kartenbild = () => null; // the map's picture once it is loaded
    const RAND = 4;
    // The history window's width at the scale of one, and the room between it and the main window.
    const VERLAUF_BREITE = 760, ABSTAND = 12;
    // Below this scale a phone held upright shows the window small, with a hint to turn it.
    const HOCHKANT_GRENZE = 0.8;

    // While the history window is open, it scales with the main window: both side by side
    // at one scale where the viewport is wide enough for both at their own size at least;
    // elsewhere the history window goes below, at the main window's scale as far as the
    // viewport is wide enough, never below its own size.
    //
    // A small touch screen (the module's rule) shows the layout for fingers instead: the map
    // and the commands fill the screen, every window covers it.
    // Whether the screen gets the layout for fingers now (the module's rule), for the window
    // at its own size `breite` x `hoehe` (measured here when not given).
    function fingerJetzt(breite, hoehe) {
        if (breite === undefined) {
            const haupt = $('hauptfenster'), war = finger;
            document.body.classList.remove('finger');
            [breite, hoehe] = [haupt.offsetWidth, haupt.offsetHeight];
            document.body.classList.toggle('finger', war);
        }
        return aufruf('sudko_fingeransicht', 'number', [
            document.documentElement.clientWidth, window.innerHeight, breite + 2 * RAND,
            hoehe + 2 * RAND, matchMedia('(pointer: coarse)').matches ? 1 : 0]) === 1;
    }

    function einpassen(bild) {
        const haupt = $('hauptfenster');
        const geraet = window.devicePixelRatio || 1;
        const raum = document.documentElement;
        const stufe = (v) => aufruf('sudko_massstab', 'number', [v, geraet]);
        // The window at its own size decides the layout.
        document.body.classList.remove('finger');
        const breite = haupt.offsetWidth, hoehe = haupt.offsetHeight;
        const fuerFinger = fingerJetzt(breite, hoehe);
        // An open dialog keeps the layout it was made for (a screen keyboard may shrink the
        // viewport under it); the next fitting after it applies the rule again.
        if (!document.querySelector('.schicht')) finger = fuerFinger;
        document.body.classList.toggle('finger', finger);
        if (finger) {
            fingerEinpassen(bild, geraet, stufe);
            return;
        }
        const hochPasst = window.innerHeight / (hoehe + 2 * RAND);
        // Side by side both fit the viewport's height too, where the history window can.
        const verlaufPasst = verlauf
            ? Math.max(1, window.innerHeight / (verlauf.fenster.offsetHeight + 2 * RAND)) : 0;
        const neben = verlauf ? stufe(Math.min((raum.clientWidth - ABSTAND) /
                                               (breite + 2 * RAND + verlauf.breite), hochPasst,
                                               verlaufPasst)) : 0;
        const links = neben >= 1;
        const s = links ? neben : stufe(Math.min(raum.clientWidth / (breite + 2 * RAND), hochPasst));
        verlaufMassstab = links ? s : Math.max(1, Math.min(s, stufe((raum.clientWidth - 2 * RAND) /
                                                               (verlauf ? verlauf.breite : 1))));
        const hochkant = window.innerHeight > raum.clientWidth && s < HOCHKANT_GRENZE;
        document.body.classList.toggle('hochkant', hochkant);
        const neu = s !== kartenMassstab || haupt.dataset.geraet !== String(geraet);
        massstab = s;
        kartenMassstab = s;
        haupt.dataset.geraet = String(geraet);
        document.documentElement.style.setProperty('--massstab', String(s));
        document.body.dataset.massstab = String(s);
        document.body.dataset.karte = String(s);
        // Centred (upright at the top, the hint below), in the window's own scaled units,
        // and moved by less than a device pixel so that the map starts on a device pixel.
        const karte = $('karte').getBoundingClientRect(), rahmen = haupt.getBoundingClientRect();
        const ox = (karte.left - rahmen.left) / s, oy = (karte.top - rahmen.top) / s;
        const x = links ? RAND * s : Math.max(0, (raum.clientWidth - breite * s) / 2);
        // Beside the history window, which is the taller, at the top.
        const oben = hochkant || links ? RAND * s
                                       : Math.max(0, (window.innerHeight - hoehe * s) / 2);
        const geraetepixel = (v) => Math.round(v * geraet) / geraet;
        haupt.style.left = geraetepixel(x + ox * s) / s - ox + 'px';
        haupt.style.top = geraetepixel(oben + oy * s) / s - oy + 'px';
        const unten = haupt.getBoundingClientRect().bottom;
        $('hinweis').style.top = hochkant ? Math.round(unten + 12) + 'px' : '';
        if (neu) karteZeichnen(bild);
        for (const f of document.querySelectorAll('.modal')) if (f.neuPlatzieren) f.neuPlatzieren();
        if (verlauf && verlauf.tabelle) verlaufPlatzieren(verlaufMassstab);
    }

    // For fingers the window is not scaled: the map takes as much of its field as it can, on
    // whole tenths of a device pixel per map pixel, centred on a device pixel.
    function fingerEinpassen(bild, geraet, stufe) {
        const haupt = $('hauptfenster');
        massstab = 1;
        document.documentElement.style.setProperty('--massstab', '1');
        document.body.dataset.massstab = '1';
        document.body.classList.remove('hochkant');
        haupt.style.left = haupt.style.top = '';
        $('hinweis').style.top = '';
        const feld = $('kartenfeld').getBoundingClientRect();
        const k = stufe(Math.min(feld.width / KARTE_BREITE, feld.height / KARTE_HOEHE));
        const geraetepixel = (v) => Math.round(v * geraet) / geraet;
        const x = geraetepixel(feld.left + (feld.width - KARTE_BREITE * k) / 2) - feld.left;
        const y = geraetepixel(feld.top + (feld.height - KARTE_HOEHE * k) / 2) - feld.top;
        const neu = k !== kartenMassstab || haupt.dataset.geraet !== String(geraet);
        kartenMassstab = k;
        haupt.dataset.geraet = String(geraet);
        const stil = document.documentElement.style;
        stil.setProperty('--karte', String(k));
        stil.setProperty('--karte-x', x / k + 'px');
        stil.setProperty('--karte-y', y / k + 'px');
        document.body.dataset.karte = String(k);
        if (neu) karteZeichnen(bild);
        verlaufMassstab = FINGER_SCHRIFT / res.schrift.pixel;
        if (verlauf && verlauf.tabelle) verlaufPlatzieren(verlaufMassstab);
    }

    // ---- Map and keyboard --------------------------------------------------------------

    // How a row or column of device pixels covers the map's pixels at ratio `r`: device
    // pixel i lies on map pixel erster[i] with the share anteil[i] of its width and on the
    // next one with the rest (the module's rule).
    function abdeckung(bildpixel, r) {
        return frage('sudko_abdeckung', [bildpixel, r]);
    }

    // The map in device pixels: each map pixel a square of whole device pixels at a whole
    // ratio; at any other ratio a device pixel mixes at most the two map pixels it straddles,
    // so edges stay one device pixel wide and nothing is blurred further.
    function karteZeichnen(bild) {
        const leinwand = $('karte');
        const r = (window.devicePixelRatio || 1) * kartenMassstab;
        const ax = abdeckung(KARTE_BREITE, r), ay = abdeckung(KARTE_HOEHE, r);
        const b = ax.erster.length, h = ay.erster.length;
        leinwand.width = b;
        leinwand.height = h;
        leinwand.dataset.faktor = String(r);
        const g = leinwand.getContext('2d');
        if (!bild) {
            g.fillStyle = 'rgb(0,0,191)';
            g.fillRect(0, 0, b, h);
            return;
        }
        const quelle = document.createElement('canvas');
        quelle.width = KARTE_BREITE;
        quelle.height = KARTE_HOEHE;
        const q = quelle.getContext('2d');
        q.drawImage(bild, 0, 0);
        const von = q.getImageData(0, 0, KARTE_BREITE, KARTE_HOEHE).data;
        const ziel = g.createImageData(b, h);
        const z = ziel.data;
        for (let y = 0; y < h; ++y) {
            const y0 = ay.erster[y], y1 = Math.min(y0 + 1, KARTE_HOEHE - 1), wy = ay.anteil[y];
            for (let x = 0; x < b; ++x) {
                const x0 = ax.erster[x], x1 = Math.min(x0 + 1, KARTE_BREITE - 1);
                const wx = ax.anteil[x];
                const w = [wx * wy, (1 - wx) * wy, wx * (1 - wy), (1 - wx) * (1 - wy)];
                const p = [(y0 * KARTE_BREITE + x0) * 4, (y0 * KARTE_BREITE + x1) * 4,
                           (y1 * KARTE_BREITE + x0) * 4, (y1 * KARTE_BREITE + x1) * 4];
                const o = (y * b + x) * 4;
                for (let k = 0; k < 3; ++k)
                    z[o + k] = Math.round(w[0] * von[p[0] + k] + w[1] * von[p[1] + k] +
                                          w[2] * von[p[2] + k] + w[3] * von[p[3] + k]);
                z[o + 3] = 255;
            }
        }
        grundbild = ziel;
        markenZeichnen();
    }

    // The map's picture in device pixels as drawn last; the marks go over a copy of it.
    let grundbild = null;
    // The selected city and the player's buildings, as the module lays them out in device
    // pixels; the cities' names for a screen reader say the same.
    function markenZeichnen() {
        const leinwand = $('karte');
        if (!grundbild || grundbild.width !== leinwand.width) return;
        const g = leinwand.getContext('2d');
        g.putImageData(grundbild, 0, 0);
        const m = frage('sudko_kartenmarken', [Number(leinwand.dataset.faktor)]);
        for (const [x, y, b, h, farbe] of m.teile) {
            g.fillStyle = farbe;
            g.fillRect(x, y, b, h);
        }
        m.namen.forEach((name, k) => {
            const o = $('stadt' + k);
            if (o) o.textContent = name || res.karte.staedte[k].name;
        });
    }

    // The position in the map's logical pixels (the client's in the program's window); the
    // module finds the map pixel.
    function klickAuf(e) {
        const r = $('karte').getBoundingClientRect();
        return [(e.clientX - r.left) / kartenMassstab, (e.clientY - r.top) / kartenMassstab];
    }

    function mausEinrichten() {
        const c = client();
        let druck = null;
        c.addEventListener('contextmenu', (e) => e.preventDefault());
        c.addEventListener('pointerdown', (e) => {
            if (e.target.closest('button') || beschaeftigt) return;
            menueSchliessen();
            // For fingers the commands stand beside the map: only the map is clicked.
            if (finger && !e.target.closest('#kartenfeld')) return;
            const [x, y] = klickAuf(e);
            if (e.pointerType === 'touch') {
                // A tap is the left button, a long press the right one. The mouse's events
                // the browser makes of the touch do not follow: they would take the focus
                // from the window the long press opens.
                e.preventDefault();
                druck = { x, y, zeit: setTimeout(() => {
                    druck = null;
                    ausfuehren('sudko_klick', [x, y, 1]);
                }, LANGER_DRUCK_MS) };
                return;
            }
            if (e.button === 0 || e.button === 2) {
                e.preventDefault();
                ausfuehren('sudko_klick', [x, y, e.button === 2 ? 1 : 0]);
            }
        });
        const loslassen = (e) => {
            if (!druck) return;
            clearTimeout(druck.zeit);
            const { x, y } = druck;
            druck = null;
            if (e.type === 'pointerup') ausfuehren('sudko_klick', [x, y, 0]);
        };
        c.addEventListener('pointerup', loslassen);
        c.addEventListener('pointercancel', loslassen);
    }

    function tastatur(e) {
        if (document.querySelector('.schicht')) return; // a modal window has the keys
        if (offenesMenue) {
            if (menueTaste(e)) e.preventDefault();
            return;
        }
        if (beschaeftigt) return;
        // Ctrl+N, Ctrl+O and Ctrl+S, where the command can be chosen now.
        const kuerzel = e.ctrlKey && !e.metaKey
            ? aufruf('sudko_kuerzel', 'number', [e.key, 1, e.altKey ? 1 : 0, e.shiftKey ? 1 : 0])
            : 0;
        if (kuerzel) {
            e.preventDefault();
            if (aufruf('sudko_verfuegbar', 'number', [kuerzel])) kommando(kuerzel);
            return;
        }
        if (e.altKey && !e.ctrlKey && !e.metaKey && e.key.length === 1) {
            const a = frage('sudko_menue_oeffnen', [-1, e.key]);
            if (a.kopf >= 0) {
                e.preventDefault();
                menueZeigen(a);
            }
            return;
        }
        if (aufruf('sudko_statuszeile_taste', 'number', [e.key, e.shiftKey ? 1 : 0,
                                                         e.ctrlKey || e.metaKey ? 1 : 0,
                                                         e.altKey ? 1 : 0])) {
            e.preventDefault();
            statuszeileVorlesen();
            return;
        }
        // F10, F6, the digits and the context-menu keys, as the module gives them.
        const t = frage('sudko_fenster_taste', [e.key, e.shiftKey ? 1 : 0,
                                                e.ctrlKey || e.metaKey ? 1 : 0, e.altKey ? 1 : 0]);
        if (tat(t)) e.preventDefault();
    }

    // Carries out what a key does in the window; whether it did anything. A city is clicked
    // at its middle, as a mouse would; where the module says so the keyboard then goes to the
    // map, as on the desktop, and the arrows walk on there.
    function tat(t) {
        if (t.art === 'menue') {
            menueZeigen(frage('sudko_menue_oeffnen', [t.kopf, '']));
        } else if (t.art === 'stadt') {
            ausfuehren('sudko_stadtklick', [t.stadt, t.rechts]).then(() => {
                if (t.zurKarte && aufruf('sudko_gewaehlte_stadt', 'number', []) >= 0)
                    $('staedte').focus();
            });
        } else {
            return false;
        }
        return true;
    }

    // The cities as a list box over the map, in the order of their numbers; the selected
    // city is its selection. The mouse goes through it to the map; the keyboard reaches it
    // with F6, and there the arrows, Home and End choose a city, Enter shows its window.
    function staedteAufbauen() {
        const liste = $('staedte');
        liste.setAttribute('aria-label', res.karte.name);
        liste.setAttribute('aria-description', res.karte.beschreibung);
        res.karte.staedte.forEach((stadt, k) => {
            const [links, rechts, oben, unten] = stadt.gebiet;
            const o = element('div', 'stadt', liste, stadt.name);
            o.id = 'stadt' + k;
            o.setAttribute('role', 'option');
            o.setAttribute('aria-selected', 'false');
            o.style.left = (links + 1) + 'px';
            o.style.top = (oben + 1) + 'px';
            o.style.width = (rechts - links - 1) + 'px';
            o.style.height = (unten - oben - 1) + 'px';
        });
        liste.addEventListener('keydown', (e) => {
            if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || beschaeftigt) return;
            if (tat(frage('sudko_karten_taste', [e.key]))) e.preventDefault();
        });
        staedteAktualisieren();
    }

    function staedteAktualisieren() {
        const k = aufruf('sudko_gewaehlte_stadt', 'number', []);
        const liste = $('staedte');
        for (const o of liste.children) o.setAttribute('aria-selected', o.id === 'stadt' + k ? 'true' : 'false');
        if (k >= 0) liste.setAttribute('aria-activedescendant', 'stadt' + k);
        else liste.removeAttribute('aria-activedescendant');
        liste.setAttribute('aria-disabled', k < 0 ? 'true' : 'false');
        if ($('stadtinfo')) $('stadtinfo').disabled = k < 0;
        markenZeichnen();
    }

    // ---- Start -------------------------------------------------------------------------

    function knoepfeAufbauen() {
        // Tab goes through the buttons in the order the module gives.
        for (const slot of res.knopfFolge) {
            const k = res.knoepfe[slot];
            const b = element('button', 'knopf befehl', client(), k.text);
            b.dataset.id = String(k.id);
            b.style.top = k.y + 'px';
            b.addEventListener('click', () => ausfuehren('sudko_befehl', [k.id]));
            knoepfe[slot] = b;
        }
        // Where a label has no room, the module widens its column and the client area.
        messKontext.font = css({ familie: res.schrift.familie, px: res.schrift.pixel });
        const bedarf = knoepfe.map((b) => Math.ceil(messKontext.measureText(b.textContent).width) + KNOPFRAND);
        const anordnung = frage('sudko_knopfanordnung', [bedarf.join(',')]);
        knoepfe.forEach((b, slot) => {
            b.style.left = anordnung.knoepfe[slot][0] + 'px';
            b.style.setProperty('--breite', anordnung.knoepfe[slot][2] + 'px');
        });
        client().style.setProperty('--breite', anordnung.breite + 'px');
        // For fingers the selected city's window is a button of its own, named as the window
        // is, beside the eight: as a right click or a long press on the map shows it.
        const info = element('button', 'knopf stadtinfo', client(), vorlage(2).titel);
        info.id = 'stadtinfo';
        info.addEventListener('click', () => ausfuehren('sudko_stadtklick', [-1, 1]));
    }

    // The seed: `?seed=N` in the address fixes it (for tests); otherwise the clock's.
    function saat() {
        const wert = new URLSearchParams(window.location.search).get('seed');
        if (wert === null || !/^[0-9]+$/.test(wert) || Number(wert) > 4294967295) return [0, 0];
        return [1, Number(wert)];
    }

    async function start() {
        // The language: `?sprache=LL` in the address (a code of po/LINGUAS), else the
        // browser's; HTML writes a territory after a hyphen.
        const gewuenscht = new URLSearchParams(window.location.search).get('sprache') || '';
        const sprachen = (navigator.languages || [navigator.language || '']).join(',');
        document.documentElement.lang =
            aufruf('sudko_sprache', 'string', [gewuenscht, sprachen]).replace('_', '-');
        res = JSON.parse(aufruf('sudko_ressourcen', 'string', []));
        modulOrdner = aufruf('sudko_ordner', 'string', []);
        const bild = new Image();
        bild.src = 'karte.bmp';
        einpassen(null);
        await Promise.all([
            bild.decode().then(() => bild, () => null).then(karteZeichnen),
            document.fonts.load('11px "Liberation Sans"'),
            document.fonts.load('11px "Liberation Mono"'),
        ]);
        // Without its fonts the page would lay out its dialogs in others: a font that did
        // not come (a cache that lost it, no network) stops the start, and the loading line
        // says what is missing.
        if ([...document.fonts].some((f) => f.status === 'error')) throw new Error('Schrift fehlt');
        $('hinweis').textContent = res.texte.geraetDrehen;
        menueAufbauen();
        knoepfeAufbauen();
        // Fitted again now that the menu bar and the buttons are in.
        einpassen(bild.complete && bild.naturalWidth ? bild : null);
        mausEinrichten();
        window.addEventListener('keydown', tastatur);
        document.addEventListener('mousedown', (e) => {
            if (offenesMenue && !e.target.closest('#menueleiste')) menueSchliessen();
        });
        // A new size of the viewport or a new pixel ratio (a window moved to another
        // screen, the browser's zoom) fits the window again.
        const karte = () => (bild.complete && bild.naturalWidth ? bild : null);
        kartenbild = karte;
        window.addEventListener('resize', () => einpassen(karte()));
        // A finger or a mouse as the pointer, as a tablet's keyboard comes or goes.
        matchMedia('(pointer: coarse)').addEventListener('change', () => einpassen(karte()));
        // For fingers the map's field changes with what stands around it (the title line).
        new ResizeObserver(() => { if (finger) einpassen(karte()); }).observe($('kartenfeld'));
        matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
            .addEventListener('change', () => einpassen(karte()));
        aufruf('sudko_start', null, saat());
        berichtAnfangen();
        statuszeileAnfangen();
        einfuehrungAnfangen();
        await wiederherstellen();
        staedteAufbauen();
        menueAktualisieren();
        statuszeileAktualisieren();
        $('laden')?.remove();
        document.body.dataset.bereit = '1';
        einfuehrungPruefen();
        // The page's files are kept for visits without a network (not where the browser
        // offers no service workers, or not for this address).
        // Once started, the tab that this one replaced is gone: the worker may drop the
        // files of a version no tab uses any more.
        if ('serviceWorker' in navigator) {
            navigator.serviceWorker.register('sw.js').then(() => {
                navigator.serviceWorker.controller?.postMessage({ frage: 'aufraeumen' });
            }).catch(() => {});
        }
    }

    return {
        meldung, spielerwechsel, dialog, ergebnis, dateiOeffnen, dateiSpeichern, start, titel,
        textBreite,
        ablauf, // for the tests, which give commands as the page does, without its bookkeeping
        behalten, // for tests/web/messung.js
        knoepfe: knoepfeSetzen,
    };
})();

var Module = { onRuntimeInitialized: () => { SudkoSeite.start(); } };
