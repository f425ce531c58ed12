// Composes the publication's page in the browser from the lists of the generated scripts.
// Every name, title and footnote is inserted as text, never as markup.
// "vide" is the key of the entries that invite to choose: nothing is chosen.

function elementVide(aId) {
  var e = document.getElementById(aId);
  if (e) {
    while (e.firstChild) {
      e.removeChild(e.firstChild);
    }
  }
  return e;
}

function nouvelElement(aNom, aClasse, aTexte) {
  var e = document.createElement(aNom);
  if (aClasse) {
    e.className = aClasse;
  }
  if (aTexte !== undefined && aTexte !== null) {
    e.appendChild(document.createTextNode(String(aTexte)));
  }
  return e;
}

function nouvelleTable(aClasse, aEspacement) {
  var table = nouvelElement("table", aClasse);
  if (aEspacement) {
    table.cellPadding = aEspacement;
  }
  var corps = nouvelElement("tbody");
  table.appendChild(corps);
  return { table: table, corps: corps };
}

function nouvelleListe(aEntrees, aSurChoix) {
  var liste = nouvelElement("select");
  for (var i = 0; i < aEntrees.length; i++) {
    var option = nouvelElement("option", null, aEntrees[i].libelle);
    option.value = aEntrees[i].codage;
    liste.appendChild(option);
  }
  liste.onchange = function () { aSurChoix(liste.value); };
  return liste;
}

function AfficherPage() {
  composerBandeauTitre();
  composerBandeauGenre();
}

function composerBandeauTitre() {
  var bandeau = elementVide("bandeauPage");
  if (!bandeau) {
    return;
  }
  var t = nouvelleTable("marges");
  t.table.width = "100%";
  var ligne = nouvelElement("tr");
  ligne.appendChild(nouvelElement("td", "titre emploi", titrePage));
  ligne.appendChild(nouvelElement("td", "titre date", dateDerniereMaj));
  t.corps.appendChild(ligne);
  bandeau.appendChild(t.table);
}

function composerBandeauGenre() {
  var bandeau = elementVide("bandeauGenre");
  if (!bandeau) {
    return;
  }
  var t = nouvelleTable(null, 5);
  var ligne = nouvelElement("tr");
  ligne.appendChild(nouvelElement("td", "titre recherche", libChoixGenre));
  for (var i = 0; i < listeGenres.length; i++) {
    var cellule = nouvelElement("td", "titre genre espaceGauche", listeGenres[i].libelle);
    cellule.onclick = (function (aGenre) {
      return function () { composerBandeauRessource(aGenre); };
    })(listeGenres[i].genre);
    ligne.appendChild(cellule);
  }
  t.corps.appendChild(ligne);
  bandeau.appendChild(t.table);
}

function composerBandeauRessource(aGenre) {
  var bandeau = elementVide("bandeauRessource");
  var entrees = [];
  for (var i = 0; i < listeRessources.length; i++) {
    if (listeRessources[i].genre === aGenre) {
      entrees.push(listeRessources[i]);
    }
  }
  if (bandeau) {
    var t = nouvelleTable(null, 5);
    var ligne = nouvelElement("tr");
    ligne.appendChild(nouvelElement("td", "choix", listeChoixRessources[aGenre]));
    var cellule = nouvelElement("td");
    cellule.appendChild(nouvelleListe(entrees, composerBandeauPeriode));
    ligne.appendChild(cellule);
    t.corps.appendChild(ligne);
    bandeau.appendChild(t.table);
  }
  if (entrees.length > 0) {
    composerBandeauPeriode(entrees[0].codage);
  }
}

function composerBandeauPeriode(aCle) {
  var bandeau = elementVide("bandeauPeriode");
  var entrees = [];
  for (var i = 0; i < listePeriodes.length; i++) {
    if (listePeriodes[i].cleRess === aCle) {
      entrees.push(listePeriodes[i]);
    }
  }
  if (aCle !== "vide" && bandeau) {
    var t = nouvelleTable(null, 5);
    var ligne = nouvelElement("tr");
    var cellule = nouvelElement("td", "choix espaceGauche", libChoixPeriodes);
    cellule.appendChild(nouvelleListe(entrees, composerGrille));
    ligne.appendChild(cellule);
    t.corps.appendChild(ligne);
    bandeau.appendChild(t.table);
  }
  if (entrees.length > 0) {
    composerGrille(entrees[0].codage);
  } else if (aCle === "vide") {
    composerGrille("vide");
  }
}

function composerGrille(aCle) {
  var zone = elementVide("grille");
  var grille = null;
  if (aCle !== "vide") {
    for (var i = 0; i < listeGrilles.length; i++) {
      if (listeGrilles[i].cleGrille === aCle) {
        grille = listeGrilles[i];
        break;
      }
    }
  }
  if (grille && zone) {
    var t = nouvelleTable("marges");
    var ligneImage = nouvelElement("tr");
    var celluleImage = nouvelElement("td");
    var image = nouvelElement("img", "impressionImage");
    image.src = grille.nomFichier;
    image.alt = "";
    celluleImage.appendChild(image);
    ligneImage.appendChild(celluleImage);
    t.corps.appendChild(ligneImage);
    for (var j = 0; j < grille.renvois.length; j++) {
      var renvoi = grille.renvois[j];
      var bloc = nouvelleTable(null, 5);
      bloc.table.style.fontFamily = renvoi.police.nom;
      bloc.table.style.fontSize = renvoi.police.taille + "pt";
      var ligneTitre = nouvelElement("tr");
      var celluleTitre = nouvelElement("td", "titreRenvoi", renvoi.titre);
      celluleTitre.colSpan = 2;
      ligneTitre.appendChild(celluleTitre);
      bloc.corps.appendChild(ligneTitre);
      for (var k = 0; k < renvoi.lignes.length; k++) {
        var ligne = nouvelElement("tr");
        ligne.appendChild(nouvelElement("td", "centrer", "(" + renvoi.lignes[k].numero + ")"));
        ligne.appendChild(nouvelElement("td", null, renvoi.lignes[k].texte));
        bloc.corps.appendChild(ligne);
      }
      var ligneBloc = nouvelElement("tr");
      var celluleBloc = nouvelElement("td");
      celluleBloc.appendChild(bloc.table);
      ligneBloc.appendChild(celluleBloc);
      t.corps.appendChild(ligneBloc);
    }
    zone.appendChild(t.table);
  }
  composerSignature(aCle);
}

function composerSignature(aCle) {
  var zone = elementVide("signature");
  if (aCle === "vide" || !zone) {
    return;
  }
  zone.appendChild(nouvelElement("p", null, "\u00A0"));
  var paragraphe = nouvelElement("p", "signature", Signature + " - \u00A9 ");
  var lien = nouvelElement("a", null, "Orvanel");
  lien.href = SigUrlSite;
  lien.title = SigUrlTitre;
  paragraphe.appendChild(lien);
  paragraphe.appendChild(document.createTextNode("\u00A0" + SigSvxEditeur));
  paragraphe.appendChild(nouvelElement("br"));
  zone.appendChild(paragraphe);
}
