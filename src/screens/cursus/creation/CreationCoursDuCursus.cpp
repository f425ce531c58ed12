/*
 * Turns the checked course lines into courses through the services and words the account of the
 * run. CreerLesCours walks the list once and takes each copy through creation, the extracted mark,
 * type, template and cursus, in that order. A refused creation ends that copy alone; a failure in
 * a later step is recorded and the course is kept. The account collects counts, course numbers and
 * reasons along the way, and TexteBilanCreationCoursDuCursus reads nothing else.
 */
#include "screens/cursus/creation/CreationCoursDuCursus.h"

#include "business/relations/RelationParenteCoursRegles.h"
#include "business/services/EnveloppesCours.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/RefusCumules.h"
#include "screens/cursus/creation/LignesCreationCoursDuCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/OuvertureOperation.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"

#include <algorithm>

namespace orv {

namespace {

// What a course made by the run may lack; the services' reasons are told once after the account.
QString DescriptionManques(const TAffichageCreationCoursDuCursus& ALigne, bool AType, bool AModele, bool ACursus)
{
    // A line whose Tri1 is "MATHS " and whose course lacks type and cursus gives "MATHS : sans
    // type, cursus". At least one flag must be false, or the text stops after "sans".
    QStringList manques;
    if (!AType)
        manques << QStringLiteral("type");
    if (!AModele)
        manques << QStringLiteral("modèle");
    if (!ACursus)
        manques << QStringLiteral("cursus");
    return ALigne.Tri1.trimmed() + QStringLiteral(" : sans ") + manques.join(QStringLiteral(", "));
}

// A refusal of the service: its reason joins the account's, once.
void NoterRaison(const TStatut& AStatut, TypeBilanCreationCoursDuCursus& ABilan)
{
    if (!AStatut)
        AjouterRaisonDistincte(ABilan.Raisons, AStatut.Message());
}

} // namespace

TypeBilanCreationCoursDuCursus CreerLesCours(TBaseXiOV& ABase, uint32_t ARessource, const TListeAffichage& ALignes)
{
    TypeBilanCreationCoursDuCursus bilan;
    // Not read again: the local keeps the notifier held until the function returns, after the last
    // copy.
    const IPtr<INotifieurDebutFinOperationCours> operation = TOuvertureOperation::SetOperationUtilisateurConnecte(
        TypeOperationUtilisateur::TO_CoursCreation, ABase.XiCours(), ABase.XiCopieUtilisateur());
    const TParametresTemps* temps = ABase.ParametresTemps();
    // Without valid grid parameters this is 0, and so is each duration computed below.
    const uint32_t placesParHeure = temps && temps->PlacesParHeureValides() ? temps->PlacesParHeure() : 0;
    const TypeDomaine semainesLibres = temps ? TypeDomaine(DomainePlein.Masquee() & ~temps->DomaineVerrouillage().Masquee())
                                             : DomainePlein;

    for (int32_t i = 0; i < ALignes.NbElement(); ++i) {
        const TAffichageCreationCoursDuCursus& l = *ALignes.AccederAuIemeElement(i);
        if (!l.EstLigneDeCours() || !l.EstCoche || l.NbSeance <= 0 || l.NbSemaine <= 0)
            continue;
        // Centi-hours to grid places, rounded down: 4 places an hour and 130 centi-hours give 520
        // / 100 = 5. The product is taken in 64 bits, and a negative duration becomes 0 before the
        // unsigned cast.
        const uint32_t duree = uint32_t(std::max<int64_t>(0, int64_t(placesParHeure) * l.DureeSeance / 100));
        for (int32_t copie = 0; copie < l.ExCours; ++copie) {
            // Counted before the service answers, so a refused copy leaves Demandes above Crees.
            ++bilan.Demandes;
            TAssociationCardinalDomaine ressources;
            ressources.SetValeur(ARessource, l.DomainePot);
            const TStatutOu<uint32_t> cree = l.MB != MobiliteDetermine
                                     ? CreerCoursNonPlaceViaService(ABase, l.NumeroMatiere, duree, ressources,
                                                                    l.SP == 1, l.DomainePot, l.NbSeance,
                                                                    l.MB == MobiliteCumulable)
                                     : CreerCoursViaService(ABase, l.NumeroMatiere, duree, ressources, l.DomainePot,
                                                            l.SP == 1);
            NoterRaison(cree.Statut(), bilan);
            const uint32_t c = cree.ValeurOu(0);
            if (c == 0)
                continue;
            TRelationParenteCours::ModifierEstExtraitFamilleCours(ABase, c, true, true);
            bilan.Crees.push_back(c);
            TTableauNumeros dest;
            int32_t typees = 0;
            const TStatut typologie = ModifierTypologieTableauViaService(ABase, {c}, l.NumeroType, semainesLibres, dest,
                                                                         typees);
            // The number of courses typed decides, not the status: a success that typed none still
            // counts as a missing type.
            const bool type = typees > 0;
            const TStatut modele = l.NumeroModeleCours == 0 ? TStatut::Succes()
                                                              : AppliquerModeleCoursViaService(
                                                                    ABase, c, l.NumeroModeleCours, DomainePlein, false,
                                                                    false);
            // Runs even when the type or the template failed, so one description can name all that
            // is missing.
            const TStatut cursus = AffecterCursusViaService(ABase, c, l.NumeroCursus);
            NoterRaison(typologie, bilan);
            NoterRaison(modele, bilan);
            NoterRaison(cursus, bilan);
            if (!type || !modele || !cursus) {
                // The course stays in Crees too; Incomplets and DescriptionsIncomplets grow
                // together and share their indices.
                bilan.Incomplets.push_back(c);
                bilan.DescriptionsIncomplets << DescriptionManques(l, type, bool(modele), bool(cursus));
            }
        }
    }
    return bilan;
}

QString TexteBilanCreationCoursDuCursus(const TypeBilanCreationCoursDuCursus& ABilan)
{
    // With nothing asked the second sentence is used: "0 cours créés sur les 0 demandés."
    QString texte = ABilan.Crees.empty() && ABilan.Demandes > 0
                        ? QStringLiteral("Aucun cours n'a pu être créé.")
                        : QStringLiteral("%1 cours créés sur les %2 demandés.").arg(ABilan.Crees.size()).arg(ABilan.Demandes);
    if (!ABilan.Incomplets.empty()) {
        texte += QStringLiteral("\r\nCours créés incomplets :");
        for (const QString& d : ABilan.DescriptionsIncomplets)
            texte += QStringLiteral("\r\n- ") + d;
    }
    for (const QString& r : ABilan.Raisons)
        texte += QStringLiteral("\r\n") + r;
    return texte;
}

} // namespace orv
