// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// File names travel as bytes in the Node runner, as they do in the native one: a name that
// is no UTF-8 (a Latin-1 "\xff") reaches the file system unchanged. Emscripten decodes a
// path from the program as UTF-8 and hands the text to Node, which would turn such a byte
// into U+FFFD and look up another file. So the path is taken byte for byte (one character
// a byte) and handed to Node as a Buffer; the current folder is given in the same form.
// Names that Node returns (a folder's entries, a link's target) stay as Node decodes them.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    var alsBytes = function (zeiger) {
        var text = '';
        for (var i = zeiger; HEAPU8[i]; ++i) text += String.fromCharCode(HEAPU8[i]);
        return text;
    };
    var alsPuffer = function (pfad) {
        return typeof pfad === 'string' ? Buffer.from(pfad, 'latin1') : pfad;
    };
    SYSCALLS.getStr = alsBytes;
    var cwd = FS.cwd;
    FS.cwd = function () { return Buffer.from(cwd(), 'utf8').toString('latin1'); };
    ['openSync', 'statSync', 'lstatSync', 'readlinkSync', 'unlinkSync', 'mkdirSync',
     'rmdirSync', 'readdirSync', 'chmodSync', 'chownSync', 'truncateSync', 'utimesSync',
     'accessSync', 'writeFileSync'].forEach(function (name) {
        var f = fs[name];
        if (typeof f !== 'function') return;
        fs[name] = function (pfad) {
            var rest = Array.prototype.slice.call(arguments, 1);
            return f.apply(fs, [alsPuffer(pfad)].concat(rest));
        };
    });
    ['renameSync', 'symlinkSync', 'linkSync'].forEach(function (name) {
        var f = fs[name];
        if (typeof f !== 'function') return;
        fs[name] = function (von, nach) {
            var rest = Array.prototype.slice.call(arguments, 2);
            return f.apply(fs, [alsPuffer(von), alsPuffer(nach)].concat(rest));
        };
    });
});
