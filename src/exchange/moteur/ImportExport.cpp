/*
 * Keeps the ordered fields of one kind of data and answers questions about them by name, by path
 * and by binding. The fields are declared once construction is complete; the counts, resets and
 * lookups then walk FChamps in order. Field names are compared without regard to case, and a
 * search stops at its first match. Redeclaring the variable fields destroys the former ones, so a
 * pointer to one of them found by an earlier lookup does not survive it.
 */
#include "exchange/moteur/ImportExport.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "platform/rtl/Locale.h"

#include <algorithm>
#include <cstddef>

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportExport, TObjetInterfacable)

namespace {

// The field itself is tested before its sub-fields, so a composite wins over a leaf of the same
// name below it.
TChampImportExport* ChercherParNomRef(TChampImportExport* AChamp, const QString& ANomRef)
{
    if (AnsiSameText(AChamp->Nom(), ANomRef))
        return AChamp;
    for (int32_t i = 0; i < AChamp->NbSousChamps(); ++i)
        if (TChampImportExport* trouve = ChercherParNomRef(AChamp->SousChamp(i), ANomRef))
            return trouve;
    return nullptr;
}

} // namespace

TImportExport::TImportExport() = default;

TImportExport::~TImportExport() = default;

void TImportExport::AfterConstruction()
{
    TObjetInterfacable::AfterConstruction();
    // DeclarerChamps is virtual: called from the constructor, it would not reach the kind's
    // override.
    DeclarerChamps();
}

bool TImportExport::ValiderCorrespondance(TCorrespondanceImport& ACorrespondance, const TypeHandlerImportExport& AHandler)
{
    // A leaf is provided when a column is bound to it.
    const auto associe = [&ACorrespondance](const TChampImportExport& AFeuille) {
        return ACorrespondance.ConcerneChamp(&AFeuille);
    };
    bool valide = true;
    for (const Possede<TChampImportExport>& champ : FChamps) {
        if (!VerifierObligations(*champ, associe, AHandler)) {
            valide = false;
            if (!AHandler)
                return false;
        }
    }
    // Without a handler the loop has already returned at the first failure, so AHandler can be
    // called here.
    if (!valide)
        AHandler(CodeIECorrespondanceIncomplete, &ACorrespondance, nullptr, 0);
    return valide;
}

void TImportExport::RedeclarerChampsVariables(const std::function<void()>& ADeclarer)
{
    if (!FVariablesDeclarees) {
        FVariablesDeclarees = true;
        FDebutVariables = FChamps.size();
    }
    // With 3 fixed fields, 2 variable ones and 1 field added after them, positions 3 and 4 are
    // erased and the late field moves to 3.
    const auto debut = FChamps.begin() + std::ptrdiff_t(FDebutVariables);
    FChamps.erase(debut, debut + std::ptrdiff_t(FNombreVariables));
    const size_t avant = FChamps.size();
    ADeclarer();
    FNombreVariables = FChamps.size() - avant;
    // ADeclarer appends at the end, so the new fields are rotated back to their place. In the same
    // example, 3 new fields arrive at 4 to 6, then move to 3 to 5, and the late field ends at 6.
    std::rotate(FChamps.begin() + std::ptrdiff_t(FDebutVariables), FChamps.begin() + std::ptrdiff_t(avant), FChamps.end());
}

int32_t TImportExport::GetNbChampsEtSousChamps() const
{
    int32_t n = 0;
    for (const Possede<TChampImportExport>& champ : FChamps)
        n += champ->GetNbChamps();
    return n;
}

void TImportExport::InitialiserChamps()
{
    for (const Possede<TChampImportExport>& champ : FChamps)
        champ->InitialiserValeur();
}

TChampImportExport* TImportExport::ChercherChampParNomRef(const QString& ANomRef) const
{
    for (const Possede<TChampImportExport>& champ : FChamps)
        if (TChampImportExport* trouve = ChercherParNomRef(champ.get(), ANomRef))
            return trouve;
    return nullptr;
}

QString TImportExport::GetPathChampParNomRef(const QString& ANomRef) const
{
    const TChampImportExport* champ = ChercherChampParNomRef(ANomRef);
    return champ != nullptr ? champ->GetPath() : QString();
}

TChampImportExport* TImportExport::ChercherChampParPath(const QString& APath) const
{
    // Splits off the first name: "RESP~CONTACT~TEL" gives "RESP" here and leaves "CONTACT~TEL" to
    // that field. The first top-level field with that name decides, even if it finds nothing
    // below.
    const qsizetype tilde = APath.indexOf(QLatin1Char('~'));
    const QString tete = tilde < 0 ? APath : APath.left(tilde);
    const QString reste = tilde < 0 ? QString() : APath.mid(tilde + 1);
    for (const Possede<TChampImportExport>& champ : FChamps)
        if (AnsiSameText(champ->Nom(), tete))
            return champ->GetSousChamp(reste);
    return nullptr;
}

void TImportExport::ChargerCorrespondance(TCorrespondanceImportExport& ACorrespondance,
                                          const TProprietes& AProprietes) const
{
    ACorrespondance.Vider();
    for (int i = 0; i < AProprietes.NbProprietes(); ++i) {
        QString nom;
        TypeValeurProp valeur;
        AProprietes.GetPropNumero(i, nom, valeur);
        if (valeur.TypeProp != TypeTypeProp::tvString)
            continue;
        ACorrespondance.AffecterAssociation(nom, ChercherChampParNomRef(valeur.EnChaine()));
    }
}

int32_t TImportExport::AjouterChamp(Possede<TChampImportExport> AChamp)
{
    FChamps.push_back(std::move(AChamp));
    return static_cast<int32_t>(FChamps.size()) - 1;
}

} // namespace orv
