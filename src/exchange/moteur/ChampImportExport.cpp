/*
 * Implements the tree of fields and the mandatory rules evaluated over it. Each composite owns its
 * sub-fields, while the parent pointer is a plain link back that AddSousChamp sets and
 * DetacherSousChamp clears. Preparing, resetting and counting go down the tree; GetPath and
 * VerificationDependances climb it by the parent links. VerifierObligations is the one place that
 * applies the rules, with a predicate deciding which leaves are provided.
 */
#include "exchange/moteur/ChampImportExport.h"

#include "exchange/moteur/IterateurSousChamps.h"
#include "exchange/moteur/TexteImportExport.h"
#include "platform/rtl/Locale.h"

namespace orv {

namespace {

void Signaler(const TypeHandlerImportExport& AHandler, TChampImportExport& AChamp, int32_t ANumTuple = 0)
{
    if (AHandler)
        AHandler(CodeIEChampObligatoire, &AChamp, nullptr, ANumTuple);
}

// An empty handler for nested checks: Signaler skips it, so the level that asked does the
// reporting.
const TypeHandlerImportExport KSansHandler;

} // namespace

bool VerifierObligations(TChampImportExport& AChamp, const TPredicatChampRenseigne& APredicat,
                         const TypeHandlerImportExport& AHandler)
{
    if (!AChamp.EstComposite()) {
        if (!AChamp.EstObligatoire() || APredicat(AChamp))
            return true;
        Signaler(AHandler, AChamp);
        return false;
    }
    // Only a top-level composite is excused for being optional; a nested one goes on to the rules
    // below, even when it is not mandatory.
    if (AChamp.PereComposite() == nullptr && !AChamp.EstObligatoire())
        return true;
    if (AChamp.AUnFilsDirectObligatoire()) {
        bool valide = true;
        // The loop does not stop at the first failure, so each failing direct sub-field is
        // reported. A failure deeper down is reported once, on the direct sub-field that contains
        // it.
        for (int32_t i = 0; i < AChamp.NbSousChamps(); ++i) {
            TChampImportExport& sousChamp = *AChamp.SousChamp(i);
            if (!VerifierObligations(sousChamp, APredicat, KSansHandler)) {
                Signaler(AHandler, sousChamp);
                valide = false;
            }
        }
        return valide;
    }
    // A group of alternatives: one provided sub-field is enough.
    for (int32_t i = 0; i < AChamp.NbSousChamps(); ++i) {
        TChampImportExport& sousChamp = *AChamp.SousChamp(i);
        // A leaf is put to the predicate directly: VerifierObligations accepts an empty optional
        // leaf, which would satisfy the group with nothing provided.
        const bool renseigne = sousChamp.EstComposite() ? VerifierObligations(sousChamp, APredicat, KSansHandler)
                                                        : APredicat(sousChamp);
        if (renseigne)
            return true;
    }
    Signaler(AHandler, AChamp);
    return false;
}

TChampImportExport::TChampImportExport(const QString& ANom, bool AEstObligatoire)
    : FNom(ANom), FEstObligatoire(AEstObligatoire)
{
}

TChampImportExport::~TChampImportExport() = default;

Possede<TChampImportExport> TChampImportExport::CreateComposite(const QString& ANom, TListeChampsPossedes ASousChamps,
                                                                bool AEstObligatoire)
{
    auto composite = FairePossede<TChampImportExport>(ANom, AEstObligatoire);
    // With an empty list the result is a leaf, since being composite depends only on having
    // sub-fields.
    for (Possede<TChampImportExport>& sousChamp : ASousChamps)
        composite->AddSousChamp(std::move(sousChamp));
    return composite;
}

bool TChampImportExport::ValeurEstRenseignee() const { return true; }

void TChampImportExport::Initialiser(const TOptionsFormatImportExport& AOptions)
{
    for (const Possede<TChampImportExport>& sousChamp : FSousChamps)
        sousChamp->Initialiser(AOptions);
}

void TChampImportExport::InitialiserValeur()
{
    for (const Possede<TChampImportExport>& sousChamp : FSousChamps)
        sousChamp->InitialiserValeur();
}

bool TChampImportExport::AutoriseAssociationMultiple() const { return false; }

QString TChampImportExport::GetPath() const
{
    QString chemin = FNom;
    // Climbs to the top-level field, putting each parent's name in front: "VILLE" becomes
    // "ADRESSE~VILLE".
    for (const TChampImportExport* pere = FPereComposite; pere != nullptr; pere = pere->FPereComposite)
        chemin = pere->FNom + QLatin1Char('~') + chemin;
    return chemin;
}

int32_t TChampImportExport::GetNbChamps() const
{
    if (FSousChamps.empty())
        return 1;
    // A composite does not count itself: one with two leaves gives 2.
    int32_t n = 0;
    for (const Possede<TChampImportExport>& sousChamp : FSousChamps)
        n += sousChamp->GetNbChamps();
    return n;
}

TChampImportExport* TChampImportExport::GetSousChamp(const QString& ASousNoms) const
{
    const TChampImportExport* champ = this;
    if (ASousNoms.isEmpty())
        return const_cast<TChampImportExport*>(champ);
    // The search starts among this field's sub-fields, so its own name is not part of the path,
    // unlike in GetPath. There is no break in the inner loop, which is why the last of several
    // equal names wins.
    for (const QString& nom : DecouperTexteDelimite(ASousNoms, QLatin1Char('~'), false)) {
        const TChampImportExport* trouve = nullptr;
        for (const Possede<TChampImportExport>& sousChamp : champ->FSousChamps)
            if (AnsiSameText(sousChamp->FNom, nom))
                trouve = sousChamp.get();
        if (trouve == nullptr)
            return nullptr;
        champ = trouve;
    }
    return const_cast<TChampImportExport*>(champ);
}

TChampImportExport* TChampImportExport::AddSousChamp(Possede<TChampImportExport> ASousChamp)
{
    // Taken before the move empties ASousChamp. A null field is not added, so the list holds no
    // null entry and the walks need not test for one.
    TChampImportExport* champ = ASousChamp.get();
    if (champ == nullptr)
        return nullptr;
    champ->FPereComposite = this;
    FSousChamps.push_back(std::move(ASousChamp));
    return champ;
}

void TChampImportExport::DeleteTousLesSousChamps()
{
    // Emptied before the sub-fields go, so that none of their destructors sees a half-freed list.
    std::vector<Possede<TChampImportExport>> anciens;
    anciens.swap(FSousChamps);
}

TListeChampsPossedes TChampImportExport::DetacherSousChamp()
{
    TListeChampsPossedes detaches;
    // The swap leaves this field a leaf. The parents are then cleared, since the detached fields
    // may outlive it.
    detaches.swap(FSousChamps);
    for (Possede<TChampImportExport>& sousChamp : detaches)
        sousChamp->FPereComposite = nullptr;
    return detaches;
}

TListeChampsImportExport TChampImportExport::GetListeSousChamps() const
{
    // The pointers are lent: they hold only as long as this composite keeps its sub-fields.
    TListeChampsImportExport liste;
    liste.reserve(FSousChamps.size());
    for (const Possede<TChampImportExport>& sousChamp : FSousChamps)
        liste.push_back(sousChamp.get());
    return liste;
}

Possede<TIterateurSousChamps> TChampImportExport::GetIterateur() const
{
    return FairePossede<TIterateurSousChamps>(GetListeSousChamps());
}

bool TChampImportExport::AUnFilsDirectObligatoire() const
{
    for (const Possede<TChampImportExport>& sousChamp : FSousChamps)
        if (sousChamp->FEstObligatoire)
            return true;
    return false;
}

bool TChampImportExport::ObligationsValeursValidees(const TypeHandlerImportExport& AHandler)
{
    return VerifierObligations(*this, [](const TChampImportExport& AFeuille) { return AFeuille.ValeurEstRenseignee(); },
                               AHandler);
}

bool TChampImportExport::VerificationDependances(const TypeHandlerImportExport& AHandler, int32_t ANumTuple)
{
    if (EstComposite() || FPereComposite == nullptr || ValeurEstRenseignee())
        return true;
    const auto renseigne = [](const TChampImportExport& AFeuille) { return AFeuille.ValeurEstRenseignee(); };
    bool groupeObligatoireEnEchec = false;
    bool valide = false;
    for (TChampImportExport* ancetre = FPereComposite; ancetre != nullptr; ancetre = ancetre->FPereComposite) {
        valide = VerifierObligations(*ancetre, renseigne, KSansHandler);
        // Remembers a mandatory group of alternatives that failed on the way up. For example, a
        // mandatory IDOUNOM with ID and NOM both empty, inside an optional top-level composite,
        // fails here; the composite above is then satisfied and ends the loop, which gives code 2.
        if (ancetre->FEstObligatoire && !ancetre->AUnFilsDirectObligatoire() && !valide)
            groupeObligatoireEnEchec = true;
        if (valide)
            break;
    }
    // Code 2 is reported although the answer is true, so a caller that looks only at the result
    // does not see it.
    if (!valide)
        Signaler(AHandler, *this, ANumTuple);
    else if (groupeObligatoireEnEchec && AHandler)
        AHandler(CodeIEGroupeObligatoire, this, nullptr, ANumTuple);
    return valide;
}

bool TChampImportExport::EstToujoursObligatoire() const
{
    // Only the direct parent is consulted; an optional field higher up does not change the answer.
    return !EstComposite() && FEstObligatoire && (FPereComposite == nullptr || FPereComposite->FEstObligatoire);
}

} // namespace orv
