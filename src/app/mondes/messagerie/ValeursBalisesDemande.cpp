/*
 * Turns a request number and a tag into text, by way of the request display queries and a few
 * direct table readings. ValeurBaliseDemande works in two stages: tags that do not depend on the
 * course are answered first, then a guard stops the course-drawn ones when the course cannot be
 * read. The tag for the whole request calls the same function again for each part, so a part reads
 * the same alone or in the summary.
 */
#include "app/mondes/messagerie/ValeursBalisesDemande.h"

#include "domain/matieres/Matiere.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "printing/aides/BalisesImpression.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/visu/ParametresAffichage.h"
#include "timetable/visu/RequetesVisuDemandeReservation.h"

#include <QStringList>

#include <vector>

namespace orv {

namespace {

using P = TypeParametreAffichage;

// Gives a record's content or null, with number 0 taken as "no link" and never looked up. Callers
// can therefore pass an optional link, such as a teacher's civility, without testing it first.
template <class T, class Table>
const T* ArticleBalise(Table* ATable, uint32_t ANumero)
{
    const auto* a = ATable && ANumero != 0 ? ATable->GetArticle(ANumero) : nullptr;
    return a ? &a->Contenu : nullptr;
}

// Texts joined with one blank, the empty ones left out.
QString JoindreNonVides(std::initializer_list<QString> ATextes)
{
    QStringList t;
    for (const QString& s : ATextes)
        if (!s.isEmpty())
            t << s;
    return t.join(u' ');
}

// NumeroDemandeur is a number in one of two tables, and GenreDemandeur says which: the user copies
// or the resources. Reading it without that test could name an unrelated person who has the same
// number in the other table.
QString Demandeur(TBaseXiOV& ABase, const TypeDemandeReservation& ADemande)
{
    if (ADemande.GenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur) {
        const TypeCopieUtilisateur* c = ArticleBalise<TypeCopieUtilisateur>(ABase.XiCopieUtilisateur(), ADemande.NumeroDemandeur);
        return c ? c->Nom : QString();
    }
    const TypeRessource* r = ArticleBalise<TypeRessource>(ABase.XiRessource(), ADemande.NumeroDemandeur);
    // A resource of another kind than teacher is given no name, as if the record were missing.
    if (!r || r->Genre != TypeGenreRessource::Professeur)
        return {};
    const TypeCivilite* civilite = ArticleBalise<TypeCivilite>(ABase.XiCivilite(), r->NumeroCivilite);
    // A missing civility or first name leaves no stray blank: "A", "" and "B" give "A B".
    return JoindreNonVides({civilite ? civilite->Nom.EnChaine() : QString(), r->Nom, r->Prenom});
}

} // namespace

QString ValeurBaliseDemande(TBaseXiOV& ABase, TypeImpBalise AType, uint32_t ADemande)
{
    const TypeDemandeReservation* d = ArticleBalise<TypeDemandeReservation>(ABase.XiDemandeReservation(), ADemande);
    if (!d)
        return {};
    // A pending request reads its subject, groups, slot and duration from its course; once
    // answered, from its history.
    const bool coursLisible = d->EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente
                              || (d->NumeroCours != 0 && ABase.XiCours()->Existe(d->NumeroCours));
    // The queries object is bound once here and serves both switches.
    const TRequetesVisuDemandeReservation& visu = *ABase.RequetesVisuDemandeReservation();
    switch (AType) {
    case TypeImpBalise::BaliseMelDemande: {
        // Each part that is there, one after the other, separated by a line end.
        QStringList parties;
        // The order of this list is the order of the lines in the mail. BaliseMelDemande is not in
        // it, so the recursion goes one level deep. For a pending request whose course is gone,
        // the subject, promotions, slot and duration come back empty and are dropped, which leaves
        // at most the requester, the rooms and the period, with no blank lines.
        for (const TypeImpBalise t : {TypeImpBalise::BaliseImpMatiere, TypeImpBalise::BaliseMelDemandeur,
                                      TypeImpBalise::BaliseMelPromotionsCours, TypeImpBalise::BaliseMelSallesDemandees,
                                      TypeImpBalise::BaliseImpPeriode, TypeImpBalise::BaliseMelCreneau,
                                      TypeImpBalise::BaliseMelDureeDemande})
            if (const QString partie = ValeurBaliseDemande(ABase, t, ADemande); !partie.isEmpty())
                parties << partie;
        return parties.join(QStringLiteral("\r\n"));
    }
    case TypeImpBalise::BaliseMelDemandeur: return Demandeur(ABase, *d);
    case TypeImpBalise::BaliseImpPeriode: return visu.StrCalendrierPeriode(ADemande);
    case TypeImpBalise::BaliseMelSallesDemandees: {
        QStringList salles;
        std::vector<TypeEtatRessourceDemande> etats;
        // The call fills both lists, but only the names are used; etats is there because the query
        // asks for it.
        visu.StrListeSallesDemandees(ADemande, TypeParametresAffichage{P::PAI_Nom}, salles, etats);
        // A null QString equals an empty one, so this removes every empty name before the join:
        // "A", "" and "B" give "A, B" and not "A, , B".
        salles.removeAll(QString());
        return salles.join(QStringLiteral(", "));
    }
    default: break;
    }
    // Everything below reads data that a pending request takes from its course. A tag that does
    // not need the course belongs in the switch above, or it would come out empty for a pending
    // request with course number 0.
    if (!coursLisible)
        return {};
    switch (AType) {
    case TypeImpBalise::BaliseImpMatiere: {
        // The subject number comes from the request queries, not from the request's record; a
        // number without a subject gives an empty text.
        const TypeMatiere* m = ArticleBalise<TypeMatiere>(ABase.XiMatiere(), ABase.RequetesDemandeReservation()->GetNumeroMatiere(ADemande));
        return m ? m->Libelle : QString();
    }
    case TypeImpBalise::BaliseMelPromotionsCours: {
        QStringList promotions = visu.StrListeDiplome(ADemande, TypeParametresAffichage{P::PAI_Nom},
                                                      TypeParametresAffichage{P::PAI_Nom, P::PAI_NomTDOpt, P::PAI_Diplome,
                                                                              P::PAI_NomDiplome});
        promotions.removeAll(QString());
        return promotions.join(QStringLiteral(", "));
    }
    case TypeImpBalise::BaliseMelCreneau: return visu.StrCreneauDemandeReservation(ADemande);
    case TypeImpBalise::BaliseMelDureeDemande: {
        // No duration for a request whose parts last differently.
        const uint32_t places = ABase.RequetesDemandeReservation()->GetDuree(ADemande);
        // A duration of 0 places means there is none to show, so it is left empty rather than
        // written out as a zero length.
        if (places == 0)
            return {};
        QString texte;
        // The text comes back through the second parameter, and blanks around it are trimmed so
        // that it joins cleanly with the other parts.
        ABase.RequetesVisuParametresTemps()->DureeEnChaine(places, texte, QString());
        return texte.trimmed();
    }
    default: return {};
    }
}

} // namespace orv
