#pragma once
// TNetBaseOV: the stored form of a timetable base (TBaseXiOV), kept in one file. Every time its
// version is set it registers the nine stored parameter blocks ("PARAMBASE") and one stored
// table per table of the timetable base, in the layout of that version and in a fixed order
// that puts every referenced table before the tables that refer to it (RegistreNetTablesOV).
// Before 7.0 each table lives in a file of its own (the base's name with the table's
// extension); from 7.0 on, in the base file. Files read from bases before 6.0.99 refer to
// articles by position: one position-keyed manager then serves every stored table. A table
// without a stored class in the version (a later table, or one whose stored form is not built
// yet) only numbers idents.
//
// Bases from 7.0.99 up to 8.0.0 are refused: their layouts would hold texts in raw records.
// Renaming the base resets the external files' configuration (unless the base is a copy that
// does not own its data); a whole save drops their undo information once the new file is in
// place.
//
//   auto base = TBaseXi::CreerBase<TBaseXiOV>(0, connecte);
//   auto net = Creer<TNetBaseOV>(0u, base.get(), 0u, nullptr, nullptr, nullptr);
//   net->SetVersion(version, false);   // registers the tables of that version
//
// Threads: the thread that opened the base.

#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/sql/TranslateurCle.h"
#include "platform/rtl/Possede.h"
#include "storage/base/EnregistrementNetXi.h"

#include <vector>

namespace orv {

class TBaseXiOV;

// One row of the registration table: the name, the extension, whether the table always lives
// in the base file, the class name of its in-memory table, its creation version, and the
// stored table's full registration when its stored classes exist (null: a placeholder).
struct TypeLigneNetTableOV
{
    const char* Nom;
    const char* Suffixe;
    bool FichierBase;
    const char* ClasseXi;
    uint32_t Depuis[4];
    TypeEnregistrementNetXi (*Enregistrement)();
};

// The 82 stored tables of a timetable base, in registration order.
const std::vector<TypeLigneNetTableOV>& RegistreNetTablesOV();

class TNetBaseOV : public TNetBaseMonoFichier
{
public:
    TNetBaseOV(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase, TypeClasseFormatterFichier AFormatterClass,
               const IPtr<IPersonnalisationNetBase>& APersonnalisationNetBase,
               TMulticastEventsManager* AGestionnaireEvenementsExterne,
               TFabriqueSessionDeTravail ASessionDeTravailClass = nullptr);
    // Subscribes to the base's own events.
    void AfterConstruction() override;

    // Keeps the timetable base; a base of another class raises EInvalidCast.
    void SetBaseXi(TBaseXi* ABaseXi) override;
    // Writes the base whole; once its new file has replaced the former one, the external files'
    // undo information goes (a save that raises keeps it, for the file still in place).
    [[nodiscard]] IPtr<IErreur> EcrireBase(IProgression* AProgression) override;
    // A copy of this base over the same timetable base, owning none of its data: what "save a
    // copy as" and the automatic save write.
    Possede<TNetBase> CreateCopie() override { return CopieDeClasse<TNetBaseOV>(); }

    TBaseXiOV* BaseXiOV() const { return FBaseXiOV; }
    // The stored table of that row of the registration table, none when the version has none.
    TNetXi* NetTableOV(int32_t ARang) const;
    // The position-keyed manager of a base read from a file before 6.0.99, none otherwise.
    IGestionCleEtrangereALaPosition* GestionnairePositions() const { return FGestionnairePositions.get(); }

protected:
    void DeclarerNetDonneesParametres() override;
    // A copy of class T (this class or a descendant that writes otherwise).
    template <class T>
    Possede<TNetBase> CopieDeClasse()
    {
        Possede<T> copie = Creer<T>(RangBase(), BaseXi(), EtatBase(TypeEtatBase::ebCopieNonProprietaire),
                                    FormatterClass(), IPtr<IPersonnalisationNetBase>(PersonnalisationNetBase()),
                                    GestionnaireEvenementsExterne());
        copie->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(ListeNetFormatterClass()));
        copie->CopierDepuisNetBase(this);
        return copie;
    }
    void CreerNetDonnees() override;

private:
    void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

    TBaseXiOV* FBaseXiOV = nullptr;
    std::vector<TNetXi*> FNetTablesOV;
    IPtr<IGestionCleEtrangereALaPosition> FGestionnairePositions;
};

} // namespace orv
