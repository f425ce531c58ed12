/*
 * Reads and writes the letter and SMS templates recorded on absences. AffecterModelesAbsences
 * works out which recipient kinds accept the medium, offers their templates through the dialogs
 * and writes the choice through the absence service; ModelesMessagesAbsences then reads the
 * recorded templates into the map a merge starts from. Both media follow the same steps: small
 * helpers pick the table, field or service call, and a medium other than MM_Lettre is handled as
 * SMS. Absences are looked up again by number before writing, not kept as pointers across the
 * dialog.
 */
#include "mail/publipostage/absences/internal/ArticleDeTable.h"
#include "mail/publipostage/absences/ModelesAbsences.h"

#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "mail/publipostage/absences/ClientAbsences.h"
#include "mail/publipostage/absences/DialoguesMessagesAbsences.h"
#include "mail/publipostage/absences/Messages.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;
using MM = TypeMediaMessage;

using absences::Article;

bool ModeleExiste(const TBaseXiOV& ABase, MM AMedia, uint32_t ANumero)
{
    if (AMedia == MM::MM_Lettre)
        return Article<TypeLettreType>(ABase.XiLettreType(), ANumero) != nullptr;
    return Article<TypeSMSType>(ABase.XiSMSType(), ANumero) != nullptr;
}

uint32_t ModeleEleve(const TypeAbsenceEleve& A, MM AMedia)
{
    return AMedia == MM::MM_Lettre ? A.NumeroLettreTypeEleve : A.NumeroSMSTypeEleve;
}

uint32_t ModeleParents(const TypeAbsenceEleve& A, MM AMedia)
{
    return AMedia == MM::MM_Lettre ? A.NumeroLettreTypeResponsable : A.NumeroSMSTypeResponsable;
}

TStatut EcrireModeleEleve(TBaseXiOV& ABase, uint32_t AAbsence, MM AMedia, uint32_t AModele)
{
    return AMedia == MM::MM_Lettre ? ModifierLettreTypeEleveAbsence(ABase, AAbsence, AModele)
                                   : ModifierSMSTypeEleveAbsence(ABase, AAbsence, AModele);
}

TStatut EcrireModeleParents(TBaseXiOV& ABase, uint32_t AAbsence, MM AMedia, uint32_t AModele)
{
    return AMedia == MM::MM_Lettre ? ModifierLettreTypeResponsableAbsence(ABase, AAbsence, AModele)
                                   : ModifierSMSTypeResponsableAbsence(ABase, AAbsence, AModele);
}

// Turns a template number into its line in the box. In {4, 9}, template 9 gives 1; 0 (no template)
// and 7 (not in the list) both give -1, so the box starts with nothing checked.
int32_t Position(const std::vector<uint32_t>& AModeles, uint32_t AModele)
{
    if (AModele == 0)
        return -1;
    const auto it = std::find(AModeles.begin(), AModeles.end(), AModele);
    return it == AModeles.end() ? -1 : int32_t(it - AModeles.begin());
}

void Preselectionner(TModelesPreselectionnes& AModeles, G AGenre, int32_t APosition)
{
    const TypeInfosModele cle{EnumEnEntierStocke(AGenre), EnumEnEntierStocke(TypeCategorieMessage::CM_Absence)};
    const auto it = AModeles.find(cle);
    if (it == AModeles.end())
        AModeles.emplace(cle, APosition);
    else if (it->second == -1 && APosition != -1)
        it->second = APosition;
}

// Some recipient of the absences accepts the medium while no template exists for the kinds that do.
bool AccepteSansModele(const TBaseXiOV& ABase, const std::vector<const TypeAbsenceEleve*>& AAbsences, MM AMedia)
{
    // Templates count only for a kind that accepts: if parents alone accept and only student
    // templates exist, the set stays empty and the answer is true. A single template found settles
    // the answer as false, hence the early exits.
    std::set<uint32_t> modeles;
    bool accepte = false;
    for (const TypeAbsenceEleve* a : AAbsences) {
        if (EleveAccepteMessagesAbsence(ABase, a->NumeroEleve, AMedia)) {
            accepte = true;
            for (uint32_t m : ModelesAbsence(ABase, AMedia, G::GIM_Etudiant))
                modeles.insert(m);
            if (!modeles.empty())
                break;
        }
        if (AuMoinsUnResponsableAccepte(ABase, a->NumeroEleve, AMedia)) {
            accepte = true;
            for (uint32_t m : ModelesAbsence(ABase, AMedia, G::GIM_Parent))
                modeles.insert(m);
            if (!modeles.empty())
                break;
        }
    }
    return accepte && modeles.empty();
}

} // namespace

std::vector<uint32_t> ModelesAbsence(const TBaseXiOV& ABase, MM AMedia, G AGenre)
{
    // A missing table gives an empty list, which callers treat as no template to offer.
    if (AMedia == MM::MM_Lettre)
        return ABase.XiLettreType() ? ABase.XiLettreType()->NumerosArticlesGenreDestinataireEtCategorie(
                                          AGenre, TypeCategorieMessage::CM_Absence)
                                    : std::vector<uint32_t>{};
    return ABase.XiSMSType()
               ? ABase.XiSMSType()->NumerosArticlesGenreDestinataireEtCategorie(AGenre, TypeCategorieMessage::CM_Absence)
               : std::vector<uint32_t>{};
}

bool EleveAccepteMessagesAbsence(const TBaseXiOV& ABase, uint32_t AEleve, MM AMedia)
{
    const TypeEleve* e = Article<TypeEleve>(ABase.XiEleve(), AEleve);
    return e && (AMedia == MM::MM_Lettre ? e->DestinataireEnvoiInfo : e->AvecReceptionSMS);
}

bool ResponsableAccepteMessagesAbsence(const TBaseXiOV& ABase, uint32_t AResponsable, MM AMedia)
{
    const TypeResponsable* p = Article<TypeResponsable>(ABase.XiResponsable(), AResponsable);
    return p && (AMedia == MM::MM_Lettre ? p->DestinataireEnvoiInfo : p->SMSAutorise);
}

std::vector<uint32_t> ResponsablesDeLEleve(const TBaseXiOV& ABase, uint32_t AEleve)
{
    std::vector<uint32_t> r;
    TXiRelationEleveResponsable* relations = ABase.XiRelationEleveResponsable();
    if (!relations)
        return r;
    // A link whose record is not found is skipped. The parent numbers are not checked against the
    // parent table here; ResponsableAccepteMessagesAbsence does that for each one.
    for (uint32_t lien : relations->NumerosArticlesDEleveNumero(AEleve))
        if (const auto* l = Article<TypeRelationEleveResponsable>(relations, lien))
            r.push_back(l->NumeroResponsable);
    return r;
}

bool AuMoinsUnResponsableAccepte(const TBaseXiOV& ABase, uint32_t AEleve, MM AMedia)
{
    TXiResponsable* parents = ABase.XiResponsable();
    // The list goes to the parent table in one call, with true for letters and false for SMS.
    // Without that table the answer is false.
    return parents && parents->AuMoinsUnResponsableDestinataireDesMessagesAbsence(ResponsablesDeLEleve(ABase, AEleve),
                                                                                   AMedia == MM::MM_Lettre);
}

// Works in four steps, and steps 2 and 3 can end it early. False covers nothing to offer, a
// cancelled choice and a choice that led to no successful write; templates cleared in step 2 do
// not turn the result to true.
bool AffecterModelesAbsences(TBaseXiOV& ABase, IDialoguesMessagesAbsences& ADialogues,
                             const std::vector<uint32_t>& AAbsences, MM AMedia)
{
    // These pointers serve only the reading done before any dialog or write; the later loops start
    // again from the numbers.
    std::vector<const TypeAbsenceEleve*> absences;
    for (uint32_t n : AAbsences)
        if (const TypeAbsenceEleve* a = Article<TypeAbsenceEleve>(ABase.XiAbsenceEleve(), n))
            absences.push_back(a);
    const std::vector<uint32_t> modelesEleves = ModelesAbsence(ABase, AMedia, G::GIM_Etudiant);
    const std::vector<uint32_t> modelesParents = ModelesAbsence(ABase, AMedia, G::GIM_Parent);

    // 1. The lists offered and their preselected lines.
    TModelesPreselectionnes preselection;
    for (const TypeAbsenceEleve* a : absences) {
        const bool eleve = EleveAccepteMessagesAbsence(ABase, a->NumeroEleve, AMedia);
        const bool parents = AuMoinsUnResponsableAccepte(ABase, a->NumeroEleve, AMedia);
        // An absence counts once one kind both accepts the medium and has a template. Each
        // accepting kind then gets a list, even one without templates, whose position is -1.
        const bool candidats = (eleve && !modelesEleves.empty()) || (parents && !modelesParents.empty());
        if (!candidats)
            continue;
        if (eleve)
            Preselectionner(preselection, G::GIM_Etudiant, Position(modelesEleves, ModeleEleve(*a, AMedia)));
        if (parents)
            Preselectionner(preselection, G::GIM_Parent, Position(modelesParents, ModeleParents(*a, AMedia)));
    }

    // 2. Nothing to offer: say why, and clear the templates nobody can receive.
    if (preselection.empty()) {
        // The calls below written absences:: reach the namespace although a local vector has the
        // same name, since lookup before :: ignores variables.
        const bool lettre = AMedia == MM::MM_Lettre;
        if (AccepteSansModele(ABase, absences, AMedia))
            ADialogues.Informer(lettre ? absences::TitreLettreImpossible() : absences::TitreSMSImpossible(),
                                lettre ? absences::MsgAucuneLettreType() : absences::MsgAucunSMSType());
        else
            ADialogues.Informer(lettre ? absences::TitrePersonneNAccepteCourriers() : absences::TitrePersonneNAccepteSMS(),
                                lettre ? absences::MsgVerifierCourriers() : absences::MsgVerifierSMS());
        for (uint32_t n : AAbsences) {
            const TypeAbsenceEleve* a = Article<TypeAbsenceEleve>(ABase.XiAbsenceEleve(), n);
            if (!a)
                continue;
            const bool eleveRefuse = !EleveAccepteMessagesAbsence(ABase, a->NumeroEleve, AMedia) && ModeleEleve(*a, AMedia) != 0;
            const bool parentsRefusent =
                !AuMoinsUnResponsableAccepte(ABase, a->NumeroEleve, AMedia) && ModeleParents(*a, AMedia) != 0;
            if (!eleveRefuse && !parentsRefusent)
                continue;
            if (ModeleEleve(*a, AMedia) != 0)
                (void)EcrireModeleEleve(ABase, n, AMedia, 0);
            // The record is fetched again because the service call just above may have changed the
            // table; the earlier pointer is not relied on after a write.
            a = Article<TypeAbsenceEleve>(ABase.XiAbsenceEleve(), n);
            if (a && ModeleParents(*a, AMedia) != 0)
                (void)EcrireModeleParents(ABase, n, AMedia, 0);
        }
        return false;
    }

    // 3. The user's choice.
    std::vector<int32_t> choix;
    if (!ADialogues.ChoisirModelesMessage(AMedia, preselection, choix) || choix.empty())
        return false;

    // 4. The chosen templates written where they differ.
    const auto modeleA = [&](const std::vector<uint32_t>& AModeles, int32_t APosition) -> uint32_t {
        if (APosition < 0 || size_t(APosition) >= AModeles.size())
            return 0;
        const uint32_t m = AModeles[size_t(APosition)];
        return ModeleExiste(ABase, AMedia, m) ? m : 0;
    };
    bool change = false;
    for (uint32_t n : AAbsences) {
        const TypeAbsenceEleve* a = Article<TypeAbsenceEleve>(ABase.XiAbsenceEleve(), n);
        if (!a)
            continue;
        const uint32_t eleve = a->NumeroEleve;
        // The first choice is read as the student's and the last as the parents', which relies on
        // the student key sorting first in the map. With a single list both are the same element,
        // but the kind left out either refuses the medium or has no template, so it gets 0 either
        // way.
        const uint32_t nouveauEleve =
            EleveAccepteMessagesAbsence(ABase, eleve, AMedia) ? modeleA(modelesEleves, choix.front()) : 0;
        const uint32_t nouveauParents =
            AuMoinsUnResponsableAccepte(ABase, eleve, AMedia) ? modeleA(modelesParents, choix.back()) : 0;
        // Read before the student's template is written, so that the comparison below does not go
        // through the pointer after a service call.
        const uint32_t ancienParents = ModeleParents(*a, AMedia);
        // A refused write leaves the flag as it was, and the parents' template is still attempted.
        if (nouveauEleve != ModeleEleve(*a, AMedia) && EcrireModeleEleve(ABase, n, AMedia, nouveauEleve))
            change = true;
        if (nouveauParents != ancienParents && EcrireModeleParents(ABase, n, AMedia, nouveauParents))
            change = true;
    }
    return change;
}

TModelesMessagesAbsences ModelesMessagesAbsences(const TBaseXiOV& ABase, const std::vector<uint32_t>& AAbsences, MM AMedia)
{
    TModelesMessagesAbsences r;
    for (uint32_t n : AAbsences) {
        const TypeAbsenceEleve* a = Article<TypeAbsenceEleve>(ABase.XiAbsenceEleve(), n);
        if (!a)
            continue;
        const TypeNumerosModelesMessage m{ModeleEleve(*a, AMedia), ModeleParents(*a, AMedia)};
        // One template is enough to keep the absence: {0, 5} is stored, {0, 0} is not. A number
        // repeated in the array keeps a single entry.
        if (m.modeleEtudiant != 0 || m.modeleParents != 0)
            r[n] = m;
    }
    return r;
}

} // namespace orv
