/*
 * Saves an edited identity field by field and turns the outcome into the text shown to the user.
 * One template serves students and teachers: it reads the stored record, sends the fields on which
 * the copy differs, and gathers the operations and refusals in a report. The two public functions
 * only bind it to their list of fields and their recorder. The report's text is built separately,
 * from general lines to particular reasons, and comes out empty when nothing went wrong.
 */
#include "screens/personnes/identite/EnregistrementIdentite.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// A refusal doesn't stop the loop, so the fields after it are still sent and a person may end up
// partly saved. The record is read once, before the first change, and each field is compared with
// that reading.
template <class C, class R, class L, class M>
TBilanIdentite Enregistrer(uint32_t ANumero, const R& ACopie, std::span<const C> AChamps, L&& ALire, M&& AModifier)
{
    TBilanIdentite bilan;
    R stocke;
    // When the person can't be read, nothing is sent: the report has no operations and no
    // refusals, only this flag.
    if (!ALire(ANumero, stocke)) {
        bilan.PersonneDisparue = true;
        return bilan;
    }
    for (C champ : AChamps) {
        if (!ChampDiffere(champ, ACopie, stocke))
            continue;
        // Noted before the answer is known, so the list holds the operations tried, refused ones
        // included.
        bilan.Operations.push_back(OperationChamp(champ));
        // The whole copy is passed along with the field, leaving the recorder to pick the value to
        // send.
        TReponseChampIdentite reponse = AModifier(ANumero, champ, ACopie);
        if (reponse.Refus != TypeRefusIdentite::Aucun)
            bilan.Refuses.push_back({LibelleChamp(champ), reponse.Refus, std::move(reponse.Raison)});
    }
    return bilan;
}

bool Contient(const TBilanIdentite& ABilan, TypeRefusIdentite ARefus)
{
    return std::any_of(ABilan.Refuses.begin(), ABilan.Refuses.end(),
                       [&](const TypeChampRefuse& c) { return c.Refus == ARefus; });
}

// A text as compared with another: without the spaces around it, its final full stop and case.
QString TexteCompare(const QString& ATexte)
{
    QString t = ATexte.trimmed();
    // Takes off a run of full stops: " Accès refusé... " becomes "accès refusé".
    while (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.trimmed().toCaseFolded();
}

// The service's reason of a refused field says more than the lines already written: a lack of
// rights is told by its own line whatever the service's words, and a reason that repeats a line
// is not told again.
bool RaisonAjouteQuelqueChose(const TypeChampRefuse& AChamp, const QStringList& ALignes)
{
    if (AChamp.Refus == TypeRefusIdentite::DroitsInsuffisants)
        return false;
    const QString raison = TexteCompare(AChamp.Raison);
    // A reason made only of spaces or full stops counts as none.
    if (raison.isEmpty())
        return false;
    return std::none_of(ALignes.begin(), ALignes.end(), [&](const QString& l) { return TexteCompare(l) == raison; });
}

} // namespace

TBilanIdentite EnregistrerIdentiteEleve(uint32_t ANumeroEleve, const TypeEleve& ACopie, IEnregistreurIdentiteEleve& AEnregistreur)
{
    return Enregistrer<TypeChampIdentiteEleve>(
        ANumeroEleve, ACopie, ChampsIdentiteEleve(),
        [&](uint32_t n, TypeEleve& e) { return AEnregistreur.LireEleve(n, e); },
        [&](uint32_t n, TypeChampIdentiteEleve c, const TypeEleve& e) { return AEnregistreur.ModifierChamp(n, c, e); });
}

TBilanIdentite EnregistrerIdentiteProfesseur(uint32_t ANumeroProfesseur, const TypeRessource& ACopie,
                                             IEnregistreurIdentiteProfesseur& AEnregistreur)
{
    return Enregistrer<TypeChampIdentiteProfesseur>(
        ANumeroProfesseur, ACopie, ChampsIdentiteProfesseur(),
        [&](uint32_t n, TypeRessource& r) { return AEnregistreur.LireProfesseur(n, r); },
        [&](uint32_t n, TypeChampIdentiteProfesseur c, const TypeRessource& r) {
            return AEnregistreur.ModifierChamp(n, c, r);
        });
}

// Each kind of refusal gives its general line once, however many fields met it. If Adresse1 is
// refused as Autre with the reason "Trop long.", the lines are "Une modification a été refusée.",
// "Non enregistré : Adresse" and "Adresse : Trop long."
QString TexteBilanIdentite(const TBilanIdentite& ABilan, TypePersonneIdentite APersonne)
{
    QStringList lignes;
    if (ABilan.PersonneDisparue)
        lignes << TxtOuDefaut(u"SupConstArticleNExistePlus", QStringLiteral("L'article n'existe plus."));
    if (Contient(ABilan, TypeRefusIdentite::IdentiteExistante))
        lignes << (APersonne == TypePersonneIdentite::Eleve
                       ? TxtOuDefaut(u"EcrAffInfosEleveIdentEleveExisteDeja",
                                     QStringLiteral("Un étudiant de même nom, prénom et date de naissance existe déjà."))
                       : TxtOuDefaut(u"EcrAffInfosProfIdentProfExisteDeja",
                                     QStringLiteral("Un enseignant de même nom et prénom existe déjà.")));
    if (Contient(ABilan, TypeRefusIdentite::NumeroNationalExistant))
        lignes << TxtOuDefaut(u"EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja",
                              QStringLiteral("Ce numéro national est déjà attribué à un autre étudiant."));
    if (Contient(ABilan, TypeRefusIdentite::DroitsInsuffisants))
        lignes << TxtOuDefaut(u"EcrAffInfosIdentiteDroitsInsuffisants",
                              QStringLiteral("Vous n'avez pas les droits nécessaires pour modifier cette fiche."));
    if (Contient(ABilan, TypeRefusIdentite::Autre))
        lignes << TxtOuDefaut(u"EcrAffInfosIdentiteModificationRefusee", QStringLiteral("Une modification a été refusée."));
    if (!ABilan.Refuses.empty()) {
        QStringList champs;
        // Labels are listed once: Adresse1 and Adresse2 both refused give a single "Adresse".
        for (const TypeChampRefuse& c : ABilan.Refuses)
            if (!champs.contains(c.Libelle))
                champs << c.Libelle;
        lignes << TxtOuDefaut(u"EcrAffInfosIdentiteChampsNonEnregistres", QStringLiteral("Non enregistré : %1"))
                      .arg(champs.join(QStringLiteral(", ")));
        // Reasons are weighed against the lines written so far and not against each other, so two
        // fields refused for the same reason each get a line under their own label.
        const QStringList dejaDit = lignes;
        // Giving both texts to one arg call fills the two places in a single pass, so a "%1"
        // inside a reason stays as it is.
        for (const TypeChampRefuse& c : ABilan.Refuses)
            if (RaisonAjouteQuelqueChose(c, dejaDit))
                lignes << TxtOuDefaut(u"EcrAffInfosIdentiteRaisonChamp", QStringLiteral("%1 : %2"))
                              .arg(c.Libelle, c.Raison.trimmed());
    }
    return lignes.join(QLatin1Char('\n'));
}

} // namespace orv
