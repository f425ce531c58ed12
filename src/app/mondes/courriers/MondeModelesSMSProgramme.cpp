// The SMS-template part of the displays' world over the open base: the base's SMS-template
// table, the absences that name a template, the SMS-template service through its client
// routines, the filter in the user's settings and the recipient-kind pick-list.

#include "app/mondes/courriers/MondeModelesMessagesProgramme.h"

#include "domain/eleves/AbsenceEleve.h"
#include "domain/messages/SMSType.h"
#include "mail/modeles/ClientSMSTypes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <tuple>

namespace orv {

namespace {
// The SMS list's entry of the user's template-list positions.
constexpr uint32_t PositionListeSMS = 1;
} // namespace

// A base without an SMS-template table gives an empty list, the same answer as a table holding no
// template. Each record travels with its article number, so the caller can still address a
// template after the sort.
std::vector<std::pair<uint32_t, TypeSMSType>> TMondeModelesMessagesProgramme::ModelesSMS()
{
    std::vector<std::pair<uint32_t, TypeSMSType>> r;
    TXiSMSTypeOV* t = FBase.XiSMSType();
    if (!t)
        return r;
    for (uint32_t n : t->NumerosArticles())
        r.emplace_back(n, t->Get(n));
    // The keys compare in turn: recipient kind, then category, then caption. Keys (1, 2, "B"), (1,
    // 1, "Z") and (0, 5, "M") come out as M, Z, B. Templates equal on all three keep the order
    // NumerosArticles gave them.
    std::stable_sort(r.begin(), r.end(), [](const auto& A, const auto& B) {
        return std::tie(A.second._GenreDestinataire, A.second._Categorie, A.second.Libelle)
               < std::tie(B.second._GenreDestinataire, B.second._Categorie, B.second.Libelle);
    });
    return r;
}

// Number 0 is refused before the table is asked, and a missing table answers false.
bool TMondeModelesMessagesProgramme::SMSTypeExiste(uint32_t ANumero)
{
    return ANumero != 0 && FBase.XiSMSType() && FBase.XiSMSType()->Existe(ANumero);
}

// An unknown number, or 0, yields a default-constructed record rather than an error, so a caller
// that must tell the two apart asks SMSTypeExiste first.
TypeSMSType TMondeModelesMessagesProgramme::SMSType(uint32_t ANumero)
{
    return SMSTypeExiste(ANumero) ? FBase.XiSMSType()->Get(ANumero) : TypeSMSType();
}

bool TMondeModelesMessagesProgramme::AbsenceRefereSMSType(uint32_t ANumero)
{
    return FBase.XiAbsenceEleve() && FBase.XiAbsenceEleve()->AuMoinsUneAbsenceRefereLeSMSTypeNumero(ANumero);
}

TStatutOu<uint32_t> TMondeModelesMessagesProgramme::CreerSMSType(TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                                                                 const QString& ALibelle, const TypeOptionsVisibiliteMessage& AOptions)
{
    // The orv:: prefix is needed here and in the Modifier methods below: inside the class the bare
    // name finds the member itself, which hides the service routine of the same name. The origin
    // is fixed to the user's.
    return orv::CreerSMSType(FBase, TypeOrigineCreationSMSType::OCSMST_Utilisateur, AGenre, ACategorie, ALibelle, QString(), AOptions);
}

TStatut TMondeModelesMessagesProgramme::ModifierLibelleSMSType(uint32_t ANumero, const QString& ALibelle)
{
    return orv::ModifierLibelleSMSType(FBase, ANumero, ALibelle);
}

TStatut TMondeModelesMessagesProgramme::ModifierTexteSMSType(uint32_t ANumero, const QString& ATexte)
{
    return orv::ModifierTexteSMSType(FBase, ANumero, ATexte);
}

TStatut TMondeModelesMessagesProgramme::ModifierProposeParDefautSMSType(uint32_t ANumero, bool AParDefaut)
{
    return orv::ModifierProposeParDefautSMSType(FBase, ANumero, AParDefaut);
}

TStatut TMondeModelesMessagesProgramme::ModifierProposeParDefautSMSTypes(const std::vector<uint32_t>& ANumeros, bool AParDefaut)
{
    return orv::ModifierProposeParDefautSMSTypes(FBase, ANumeros, AParDefaut);
}

TStatut TMondeModelesMessagesProgramme::SupprimerSMSType(uint32_t ANumero)
{
    return SupprimerSMSTypeService(FBase, ANumero);
}

int32_t TMondeModelesMessagesProgramme::FiltreSMSTypes()
{
    // Reads the same settings entry that DefinirFiltreSMSTypes writes, so both must keep using
    // PositionListeSMS.
    return FParametres.GetPositionListeModelesCourrier(PositionListeSMS);
}

void TMondeModelesMessagesProgramme::DefinirFiltreSMSTypes(int32_t ALigne)
{
    FParametres.SetPositionListeModelesCourrier(PositionListeSMS, ALigne);
}

// A menu under the pointer, titled by the category.
std::optional<size_t> TMondeModelesMessagesProgramme::ChoisirGenreSMS(const QStringList& AChoix)
{
    QMenu menu;
    menu.setTitle(Txt_(u"SupConstCategorie"));
    QAction* titre = menu.addAction(Txt_(u"SupConstCategorie"));
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    // The heading is an ordinary entry, disabled so that it can't be picked, and it stays out of
    // actions so that indexes there match those of AChoix.
    titre->setEnabled(false);
    std::vector<QAction*> actions;
    for (const QString& c : AChoix)
        actions.push_back(menu.addAction(c));
    QAction* choisie = menu.exec(QCursor::pos());
    // exec returns null when the menu is dismissed, which matches no entry and ends in nullopt.
    // Entries compare by pointer, so identical captions stay distinct; picking the second of three
    // choices returns 1.
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == choisie)
            return i;
    return std::nullopt;
}

} // namespace orv
