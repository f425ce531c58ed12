/*
 * Names the 38 keys under which creations and modifications are counted, so that kinds and
 * look-ups share one spelling with the report table. The text of a key is what counts, not the
 * constant's name: a key the table does not hold writes no sentence. Being inline, each constant
 * is one object for the whole program, however many files include it.
 */
#pragma once
// The keys a timetable import kind counts its creations and modifications under, one per row of
// the report table (ImportOV.h): a kind and the look-ups name them from here, so that every key
// counted has its sentences.
//
//   import.AjouterCreationEntite(cles_rapport::Salle, true);      // "- Une salle a été ajoutée"

#include <QString>

namespace orv::cles_rapport {

// Changing a text here without the matching row of the report table silently drops that entity's
// sentence.
inline const QString Matiere = QStringLiteral("Matiere");
inline const QString Cursus = QStringLiteral("Cursus");
inline const QString Module = QStringLiteral("Module");
// Has no modification sentence: one counted under it leaves the report empty.
inline const QString Calendrier = QStringLiteral("Calendrier");
inline const QString Periode = QStringLiteral("Periode");
inline const QString Salle = QStringLiteral("Salle");
inline const QString GroupeSalle = QStringLiteral("GroupeSalle");
inline const QString Groupe = QStringLiteral("Groupe");
inline const QString Diplome = QStringLiteral("Diplome");
inline const QString TD = QStringLiteral("TD");
inline const QString Option = QStringLiteral("Option");
inline const QString Eleve = QStringLiteral("Eleve");
// Homonyms have keys of their own, apart from the plain entity, so that the report can word them
// differently.
inline const QString EleveHomonyme = QStringLiteral("EleveHomonyme");
inline const QString Professeur = QStringLiteral("Professeur");
inline const QString ProfHomonyme = QStringLiteral("ProfHomonyme");
inline const QString Cours = QStringLiteral("Cours");
inline const QString Partition = QStringLiteral("Partition");
inline const QString Site = QStringLiteral("Site");
inline const QString TypologieCours = QStringLiteral("TypologieCours");
inline const QString Civilite = QStringLiteral("Civilite");
inline const QString Nationalite = QStringLiteral("Nationalite");
inline const QString Lieu = QStringLiteral("Lieu");
// The one key whose text differs from its constant's name: it holds a space, so code that spells
// the key out must write it too.
inline const QString MauvaisNNI = QStringLiteral("Mauvais NNI");
inline const QString Ville = QStringLiteral("Ville");
inline const QString Province = QStringLiteral("Province");
inline const QString Admission = QStringLiteral("Admission");
inline const QString Ponderation = QStringLiteral("Ponderation");
inline const QString Famille = QStringLiteral("Famille");
inline const QString SousFamille = QStringLiteral("SousFamille");
inline const QString LienTDOption = QStringLiteral("LienTDOption");
inline const QString Pays = QStringLiteral("Pays");
inline const QString Parente = QStringLiteral("Parente");
inline const QString Profession = QStringLiteral("Profession");
inline const QString Situation = QStringLiteral("Situation");
inline const QString Responsable = QStringLiteral("Responsable");
inline const QString RespHomonyme = QStringLiteral("RespHomonyme");
// Counts parents left out, yet goes through the creation count: one gives "- Un parent a été
// ignoré".
inline const QString RespIgnore = QStringLiteral("RespIgnore");
inline const QString MatierePerso = QStringLiteral("MatierePerso");

} // namespace orv::cles_rapport
