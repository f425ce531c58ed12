/*
 * Converts between a promotion column's enumerator and its stored name, and works out which
 * columns a configuration gives the list. Names come from the column set registered for that list,
 * read at the enumerator's rank. Definitions come from one ordered table whose rows each carry a
 * creation condition, and the rows that pass are copied out in table order. The functions keep no
 * state between calls, so they can be called in any order.
 */
#include "screens/listes/classes/ColonnesListeClasse.h"

#include "presentation/colonnes/JeuxColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtFormat.h"

namespace orv {

using CC = TypeColonneClasse;

QString NomColonneClasse(TypeColonneClasse AColonne)
{
    // The enumerator's value is used as an index into this set, so the set must keep the order of
    // the enumeration. A null set gives an empty name.
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(TypeEnumereListe::ListeAffichageClasse);
    // A negative value turns into a huge size_t, so the single upper-bound test below rejects it
    // as well.
    const size_t i = size_t(AColonne);
    return jeu && i < jeu->Colonnes.size() ? QString::fromLatin1(jeu->Colonnes[i].Nom) : QString();
}

TypeColonneClasse ColonneClasseDeNom(const QString& ANom)
{
    return IndiceColonneClasse(ANom);
}

std::vector<TDefinitionColonneClasse> DefinitionsColonnesListeClasse(const TConfigurationListeClasse& C)
{
    // "Modification": editable unless the connection only reads.
    const bool modification = !C.Consultation;
    // In the presence display every row that asks for horsPresence drops out. With
    // GestionParEleves false, seven columns remain: code, name, identifier, NbProfs, Effectif,
    // NbJoursPresent and Presents.
    const bool horsPresence = !C.AffichagePresence;
    const QString occupation = QStringLiteral("\r\n") + C.ExplicationOccupation;
    struct TLigne
    {
        bool Creee;
        TDefinitionColonneClasse Definition;
    };
    // Row order is column order. Rows using modification follow Consultation, while those with a
    // literal true or false ignore it. The tests on GestionParEleves are opposites, so the list
    // gets either EffSaisi with EffCalcule or Effectif, not both.
    const TLigne lignes[] = {
        {true, {CC::ColClasseCode, 62, QString(), modification}},
        {true, {CC::ColClasseNom, 92, QString(), modification}},
        {true,
         {CC::ColClasseIdentifiant, 62,
          TxtFormat_(u"SupConstHintListeIdentifiant",
                     {Txt_(u"SupConstDiplome1") + QLatin1Char(' ') + Txt_(u"SupConstOu") + QLatin1Char(' ')
                      + Txt_(u"SupConstTDOptionMin")}),
          false}},
        {true, {CC::ColClasseNbProfs, 42, Txt_(u"EcrClasseHintNombreEnseignants"), modification}},
        {horsPresence && C.ModulesEtCursusActives, {CC::ColClasseCursus, 42, QString(), modification}},
        {horsPresence,
         {CC::ColClasseFamille, 42,
          C.Consultation ? QString()
                         : Txt_(u"EcrClasseHintDefinirFamilleDiplomes1") + QLatin1Char(' ')
                               + Txt_(u"EcrClasseHintDefinirFamilleDiplomes2"),
          modification}},
        {C.GestionParEleves, {CC::ColClasseEffSaisi, 42, Txt_(u"EcrClasseHintEffectifSaisi"), modification}},
        {C.GestionParEleves,
         {CC::ColClasseEffCalcule, 42,
          C.GestionEffectifSaisi ? Txt_(u"EcrClasseHintEffectifEleve2") : Txt_(u"EcrClasseHintEffectifEleve"), false}},
        {!C.GestionParEleves, {CC::ColClasseEffectif, 42, Txt_(u"EcrClasseHintEff"), modification}},
        {horsPresence, {CC::ColClasseMHJ, 42, Txt_(u"EcrClasseHintMHJ"), modification}},
        {horsPresence, {CC::ColClasseMHH, 42, Txt_(u"EcrClasseHintMHH"), modification}},
        {horsPresence && !C.ActivationCFA, {CC::ColClasseOccAnnuel, 42, Txt_(u"EcrClasseHintOcc1") + occupation, false}},
        {horsPresence, {CC::ColClasseOccPeriode, 42, Txt_(u"EcrClasseHintOcc2") + occupation, false}},
        {horsPresence, {CC::ColClasseCalendrier, 168, QString(), modification}},
        {horsPresence, {CC::ColClasseHE, 276, Txt_(u"EcrClasseHintTDHS"), modification}},
        {horsPresence, {CC::ColClasseLibelleLong, 276, QString(), modification}},
        {true, {CC::ColClasseNbJoursPresent, 42, Txt_(u"SupConstNombre_de_jours_de_présence6"), false}},
        {horsPresence, {CC::ColClasseProprietaire, 50, Txt_(u"EcrListeClasseHintProprietaire"), true}},
        {horsPresence, {CC::ColClasseProfil, 250, Txt_(u"EcrListeClasseHintProfilUtilisation"), false}},
        {horsPresence, {CC::ColClasseVisible, 42, Txt_(u"EcrClasseHintColProfVisible"), true}},
        {horsPresence, {CC::ColClassePubliable, 42, Txt_(u"EcrProfesseurHintColProfPublie"), true}},
        {horsPresence && C.GestionParEleves,
         {CC::ColClasseLiensEleve, 42, Txt_(u"EcrClasseHintColClasseLiensEleve"), true}},
        {C.AffichagePresence, {CC::ColClassePresents, 475, Txt_(u"SupConstSemainesDePresenceAnnuelle"), false}},
    };
    std::vector<TDefinitionColonneClasse> definitions;
    // Every row, translated hints included, has been built by now, so Creee decides what is
    // returned but does not protect the evaluation of its row.
    for (const TLigne& l : lignes)
        if (l.Creee)
            definitions.push_back(l.Definition);
    return definitions;
}

} // namespace orv
