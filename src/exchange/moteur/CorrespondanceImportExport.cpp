/*
 * Keeps a list of name and field pairs and finds them by name, position or field. Name lookups go
 * through the virtual Chercher and new entries through PlaceNouvelleEntree, so a derived class
 * sets the order of the list and must keep the two consistent. Vider, Inserer and Supprimer end
 * with EntreesChangees; binding another field to an existing entry does not call it, since names
 * and positions stay as they were.
 */
#include "exchange/moteur/CorrespondanceImportExport.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/moteur/ChampImportExport.h"
#include "platform/rtl/Locale.h"

namespace orv {

TCorrespondanceImportExport::TCorrespondanceImportExport() = default;

TCorrespondanceImportExport::~TCorrespondanceImportExport() = default;

void TCorrespondanceImportExport::Vider()
{
    FListe.clear();
    EntreesChangees();
}

TChampImportExport* TCorrespondanceImportExport::GetAssocie(const QString& AChampSource) const
{
    const int32_t i = Chercher(AChampSource);
    return i < 0 ? nullptr : FListe[static_cast<size_t>(i)].Champ;
}

TChampImportExport* TCorrespondanceImportExport::GetAssocie(int32_t APosition) const
{
    if (APosition < 0 || APosition >= NbChampsSources())
        return nullptr;
    return FListe[static_cast<size_t>(APosition)].Champ;
}

QString TCorrespondanceImportExport::GetChampSource(int32_t APosition) const
{
    if (APosition < 0 || APosition >= NbChampsSources())
        return QString();
    return FListe[static_cast<size_t>(APosition)].Nom;
}

int32_t TCorrespondanceImportExport::NbChampsAssocies() const
{
    int32_t n = 0;
    for (const TEntree& e : FListe)
        if (e.Champ != nullptr)
            ++n;
    return n;
}

QString TCorrespondanceImportExport::ChampSourceOf(const TChampImportExport* AChamp) const
{
    if (AChamp == nullptr)
        return QString();
    // The first entry in list order wins when the field is bound to several.
    for (const TEntree& e : FListe)
        if (e.Champ == AChamp)
            return e.Nom;
    return QString();
}

void TCorrespondanceImportExport::ChangerChampSource(const QString& AOldChampSource, const QString& ANewChampSource)
{
    const int32_t ancienne = Chercher(AOldChampSource);
    if (ancienne < 0)
        return;
    TChampImportExport* champ = FListe[static_cast<size_t>(ancienne)].Champ;
    // The check comes before the list is touched, so a refusal by exception leaves the old entry
    // and its binding in place.
    VerifierNouvelleEntree(ANewChampSource);
    Inserer(PlaceNouvelleEntree(ANewChampSource), ANewChampSource, champ);
    // The position found above may be stale by now: renaming Z to A in a sorted M, Z inserts at 0
    // and moves Z from 1 to 2, hence the second search.
    Supprimer(Chercher(AOldChampSource));
}

void TCorrespondanceImportExport::AffecterAssociation(const QString& AChampSource, TChampImportExport* AChamp)
{
    // Runs before the binding below; after it, the loop would also clear the entry just bound.
    // With A bound to a single-column field, binding B to that field leaves A in the list with no
    // field.
    if (AChamp != nullptr && !AChamp->AutoriseAssociationMultiple())
        for (TEntree& e : FListe)
            if (e.Champ == AChamp)
                e.Champ = nullptr;
    const int32_t i = Chercher(AChampSource);
    if (i >= 0)
        FListe[static_cast<size_t>(i)].Champ = AChamp;
    else
        Inserer(PlaceNouvelleEntree(AChampSource), AChampSource, AChamp);
}

void TCorrespondanceImportExport::Sauvegarder(TProprietes& AProprietes) const
{
    for (const TEntree& e : FListe) {
        const TChampImportExport* champ = e.Champ;
        // A field that takes several columns binds each to a sub-field it makes for a run: the
        // column is saved under the field itself, the one a later import finds again.
        if (champ != nullptr && champ->PereComposite() != nullptr && champ->PereComposite()->AutoriseAssociationMultiple())
            champ = champ->PereComposite();
        AProprietes.Affecter(e.Nom, TypeValeurProp::DepuisChaine(champ != nullptr ? champ->Nom() : QString()));
    }
}

int32_t TCorrespondanceImportExport::Chercher(const QString& ANom) const
{
    for (size_t i = 0; i < FListe.size(); ++i)
        if (AnsiSameText(FListe[i].Nom, ANom))
            return static_cast<int32_t>(i);
    return -1;
}

void TCorrespondanceImportExport::VerifierNouvelleEntree(const QString&) const {}

void TCorrespondanceImportExport::EntreesChangees() {}

void TCorrespondanceImportExport::Inserer(int32_t APosition, const QString& ANom, TChampImportExport* AChamp)
{
    // APosition may equal the size, which appends; the -1 of a failed search is not a valid
    // position here or in Supprimer.
    FListe.insert(FListe.begin() + APosition, TEntree{ANom, AChamp});
    EntreesChangees();
}

void TCorrespondanceImportExport::Supprimer(int32_t APosition)
{
    FListe.erase(FListe.begin() + APosition);
    EntreesChangees();
}

} // namespace orv
