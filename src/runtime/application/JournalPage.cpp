// The fixed page header of the HTML event journal: the style sheet, the scripts that gather the
// events written after it (one AjouterEvenement call per line) and, once the page is loaded,
// build the filter form and the sorted table. Texts are always inserted as text, never as markup.

#include "runtime/application/JournauxEvenements.h"

namespace orv {

// The header leaves BODY and HTML open because the journal keeps growing at the end of the file. A
// browser runs the event lines in file order as it parses them, each adding one object to
// Evenements, and fires onload after the last one, so Initialisation sees them all. It attaches
// the filter form before the first Afficher, since LireDate looks its fields up by id. Afficher
// then filters Evenements into a new array, sorts that array and replaces the content of Page;
// Evenements itself keeps its file order, and its length is the total shown.
QString TJournalEvenementsHTML::EnteteHTML()
{
    // Sorting by date or time uses moment, in milliseconds, which Moment builds from
    // day/month/year and hour:minute:second:millisecond: "03/02/2024" with "14:05:09:7" gives 3
    // February, 14:05:09.007. A change to either format in TracerEvenement must be matched there.
    // Ties keep file order in both directions, through ordre. An empty date field sets no limit,
    // while an end date without a time reaches 23:59:59.999, so that whole day is included.
    // Neighbouring rows with the same value in the sorted column share a background; it alternates
    // when the value changes, so sorting by date shades whole days.
    static const QString entete = QChar(0xFEFF) + QStringLiteral(R"HTML(<!DOCTYPE html>
<HTML>
<HEAD>
<META charset="utf-8">
<TITLE>Journal d'évènements</TITLE>
<STYLE>
body { font-family: Verdana, Arial, sans-serif; font-size: 9pt; }
#DescriptionFiltres { margin-bottom: 8px; }
#DescriptionFiltres label { margin-right: 4px; }
#DescriptionFiltres select, #DescriptionFiltres input { margin-right: 12px; }
#DescriptionAffichage { margin: 6px 0; font-style: italic; }
table.journal { border-collapse: collapse; width: 100%; }
table.journal th { background: #D0D0D0; cursor: pointer; text-align: left; padding: 3px; border: 1px solid #A0A0A0; }
table.journal td { padding: 2px 3px; border: 1px solid #E0E0E0; vertical-align: top; white-space: pre-wrap; }
</STYLE>
<SCRIPT>
var Evenements = [];
var ColonneTri = 'moment';
var SensTri = -1;
var Colonnes = [
  ['processus', 'ProcessID'], ['categorie', 'Catégorie'], ['priorite', 'Priorité'],
  ['infos', 'Description'], ['detail', 'Detail'], ['moment', 'Date'], ['heure', 'Heure']];

function Moment(AStringDate, AStringTime) {
  var d = String(AStringDate).split('/');
  var t = String(AStringTime).split(':');
  var m = new Date(+d[2], (+d[1]) - 1, +d[0], +(t[0] || 0), +(t[1] || 0), +(t[2] || 0), +(t[3] || 0));
  return m.getTime();
}

function AjouterEvenement(AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {
  Evenements.push({
    processus: AProcessID, categorie: ACategorie, priorite: APriorite, infos: AInfos,
    detail: ADetail, date: AStringDate, heure: AStringTime,
    moment: Moment(AStringDate, AStringTime), ordre: Evenements.length });
}

function Distincts(AChamp) {
  var vus = {}, liste = [];
  for (var i = 0; i < Evenements.length; i++) {
    var v = Evenements[i][AChamp];
    if (!vus.hasOwnProperty(v)) { vus[v] = true; liste.push(v); }
  }
  liste.sort();
  return liste;
}

function Element(ANom, ATexte) {
  var e = document.createElement(ANom);
  if (ATexte !== undefined) e.appendChild(document.createTextNode(ATexte));
  return e;
}

function Liste(AIdent, ALibelle, AValeurs) {
  var bloc = document.createElement('span');
  var l = Element('label', ALibelle);
  l.htmlFor = AIdent;
  var s = document.createElement('select');
  s.id = AIdent;
  var tous = Element('option', '(Tous)');
  tous.value = '';
  s.appendChild(tous);
  for (var i = 0; i < AValeurs.length; i++) {
    var o = Element('option', AValeurs[i]);
    o.value = AValeurs[i];
    s.appendChild(o);
  }
  bloc.appendChild(l);
  bloc.appendChild(s);
  return bloc;
}

function ChampDate(AIdent, ALibelle) {
  var bloc = document.createElement('span');
  bloc.appendChild(Element('label', ALibelle));
  var d = document.createElement('input');
  d.type = 'date'; d.id = AIdent;
  var h = document.createElement('input');
  h.type = 'number'; h.min = 0; h.max = 23; h.size = 2; h.id = AIdent + 'Heure'; h.placeholder = 'hh';
  var m = document.createElement('input');
  m.type = 'number'; m.min = 0; m.max = 59; m.size = 2; m.id = AIdent + 'Minute'; m.placeholder = 'mm';
  bloc.appendChild(d); bloc.appendChild(h); bloc.appendChild(m);
  return bloc;
}

function LireDate(AIdent, AFin) {
  var d = document.getElementById(AIdent).value;
  if (!d) return null;
  var p = d.split('-');
  var h = document.getElementById(AIdent + 'Heure').value;
  var m = document.getElementById(AIdent + 'Minute').value;
  h = h === '' ? (AFin ? 23 : 0) : +h;
  m = m === '' ? (AFin ? 59 : 0) : +m;
  return new Date(+p[0], (+p[1]) - 1, +p[2], h, m, AFin ? 59 : 0, AFin ? 999 : 0).getTime();
}

function Initialisation() {
  var filtres = document.getElementById('DescriptionFiltres');
  var form = document.createElement('form');
  form.onsubmit = function () { Afficher(); return false; };
  form.appendChild(Liste('FiltreProcessus', 'ProcessID', Distincts('processus')));
  form.appendChild(Liste('FiltreCategorie', 'Catégorie', Distincts('categorie')));
  form.appendChild(Liste('FiltrePriorite', 'Priorité', Distincts('priorite')));
  form.appendChild(ChampDate('FiltreDebut', 'Début'));
  form.appendChild(ChampDate('FiltreFin', 'Fin'));
  var b = document.createElement('input');
  b.type = 'submit'; b.value = 'Valider';
  form.appendChild(b);
  filtres.appendChild(form);
  Afficher();
}

function Comparer(A, B) {
  var a = A[ColonneTri], b = B[ColonneTri];
  if (ColonneTri === 'heure') { a = A.moment; b = B.moment; }
  if (a < b) return -SensTri;
  if (a > b) return SensTri;
  return A.ordre - B.ordre;
}

function Trier(AColonne) {
  if (AColonne === 'date') AColonne = 'moment';
  if (ColonneTri === AColonne) SensTri = -SensTri; else { ColonneTri = AColonne; SensTri = 1; }
  Afficher();
}

function Afficher() {
  var p = document.getElementById('FiltreProcessus');
  var c = document.getElementById('FiltreCategorie');
  var r = document.getElementById('FiltrePriorite');
  var debut = LireDate('FiltreDebut', false);
  var fin = LireDate('FiltreFin', true);
  var choisis = [];
  for (var i = 0; i < Evenements.length; i++) {
    var e = Evenements[i];
    if (p && p.value !== '' && String(e.processus) !== p.value) continue;
    if (c && c.value !== '' && e.categorie !== c.value) continue;
    if (r && r.value !== '' && e.priorite !== r.value) continue;
    if (debut !== null && e.moment < debut) continue;
    if (fin !== null && e.moment > fin) continue;
    choisis.push(e);
  }
  choisis.sort(Comparer);
  var table = document.createElement('table');
  table.className = 'journal';
  var entete = document.createElement('tr');
  for (var k = 0; k < Colonnes.length; k++) {
    var th = Element('th', Colonnes[k][1]);
    th.onclick = (function (col) { return function () { Trier(col); }; })(Colonnes[k][0]);
    entete.appendChild(th);
  }
  table.appendChild(entete);
  var couleurs = ['#FFFFFF', '#F3F3F3'], indice = 1, precedent;
  for (var j = 0; j < choisis.length; j++) {
    var ev = choisis[j];
    var valeur = ColonneTri === 'heure' ? ev.heure : ev[ColonneTri === 'moment' ? 'date' : ColonneTri];
    if (j === 0 || valeur !== precedent) indice = 1 - indice;
    precedent = valeur;
    var tr = document.createElement('tr');
    tr.style.backgroundColor = couleurs[indice];
    var cellules = [ev.processus, ev.categorie, ev.priorite, ev.infos, ev.detail, ev.date, ev.heure];
    for (var n = 0; n < cellules.length; n++) tr.appendChild(Element('td', String(cellules[n])));
    table.appendChild(tr);
  }
  var page = document.getElementById('Page');
  while (page.firstChild) page.removeChild(page.firstChild);
  page.appendChild(table);
  var description = document.getElementById('DescriptionAffichage');
  description.textContent = choisis.length + ' évènement(s) affiché(s) sur ' + Evenements.length;
}
</SCRIPT>
</HEAD>
<BODY onload="Initialisation()">
<DIV id="DescriptionFiltres"></DIV>
<DIV id="TabReq"></DIV>
<DIV id="DescriptionAffichage"></DIV>
<DIV id="Page"></DIV>
 <NOSCRIPT> Pour afficher le journal d'évènements vous devez activer le Javascript.</NOSCRIPT>
)HTML");
    // The literal has bare line feeds, while EcrireEvenement ends its lines with a carriage return
    // and a line feed; converting here gives the whole file one kind of line end. The replacement
    // works in place, hence the copy of the const text. It must not be applied again to its own
    // result: each pair would become two carriage returns and a line feed. Both statics are built
    // at the first call and then reused, and C++ makes that first construction thread-safe.
    static const QString avecCRLF = QString(entete).replace(QLatin1String("\n"), QLatin1String("\r\n"));
    // The returned QString shares its data with the static until a caller changes it, so asking
    // for the header again costs little. Its first character, U+FEFF, becomes the bytes EF BB BF
    // in UTF-8 and marks the encoding before the META line is read. The header must therefore be
    // written at offset 0, as InitialiserFichier does in a new file and Sauvegarder does after
    // emptying the journal. It must also precede the event lines, which call the AjouterEvenement
    // it defines.
    return avecCRLF;
}

} // namespace orv
