/*
 * Finds the French caption of a node key by going through a constant table from top to bottom and
 * comparing whole keys, case included. Nothing is cached or changed between calls.
 */
#include "display/principal/onglets/TextesNoeudsParDefaut.h"

namespace orv {

namespace {

// Keys are UTF-16, so they compare with a QStringView without conversion; texts are bytes that
// must be UTF-8, as the accented captions need.
struct TTexteParDefaut
{
    const char16_t* Cle;
    const char* Texte;
};

// The names and short names of the work groups, then of the tabs.
const TTexteParDefaut KTextesNoeuds[] = {
    {u"SupGroupeDeTravailPlanningsTitre", "Plannings"},
    {u"SupGroupeDeTravailAbsencesTitre", "Absences"},
    {u"SupGroupeDeTravailEtatsRecapitulatifsTitre", "États récapitulatifs"},
    {u"SupGroupeDeTravailRecapitulatifsTitre", "Récapitulatifs"},
    {u"SupGroupeDeTravailCourriersSMSTitre", "Courriers et SMS"},
    {u"SupGroupeDeTravailCourriers", "Courriers"},
    {u"SupConstCours1", "Cours"},
    {u"SupConstDemandeReservation", "Demandes de réservation"},
    {u"SupConstDiplomes2", "Diplômes"},
    {u"SupConstEnseignants1", "Enseignants"},
    {u"SupConstGroupes1", "Groupes"},
    {u"SupConstRegroupCourt", "Regroup."},
    {u"SupConstMatieres1", "Matières"},
    {u"SupConstModelesTypes", "Modèles types"},
    {u"SupConstModulesEtCursus", "Modules et cursus"},
    {u"SupConstModules", "Modules"},
    {u"SupConstSalles1", "Salles"},
    {u"EcrOngletDonneeEleves", "Étudiants"},
    {u"EcrOngletDonneeParents", "Parents"},
};

} // namespace

QString TexteNoeudParDefaut(QStringView ACle)
{
    // SupConstCours1, for example, matches on the seventh row and gives Cours.
    for (const TTexteParDefaut& t : KTextesNoeuds)
        if (ACle == QStringView(t.Cle))
            return QString::fromUtf8(t.Texte);
    // No row has an empty text, so an empty result can only mean an unknown key.
    return {};
}

} // namespace orv
