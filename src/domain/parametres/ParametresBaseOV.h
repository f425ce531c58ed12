#pragma once
// TParametresBaseOV: the base of every parameter block of the application's bases (time grid,
// configuration, teacher statuses and the others). A typed parameter set that also describes
// itself to the SQL export: by default it has no SQL table (GetInfosStructure answers false)
// and exports one record.
//
// Each block keeps its fields as public members named as stored (F...): its stored layout reads
// and writes them directly. Every other change goes through the block's setters, which follow
// one protocol written once here (ModifierChamp, Modifier): compare, back the block up for the
// open transactions, store, send the modification command unless the change is handled locally;
// a setter that publishes its change does so itself, since some publish only a change and others
// every call.

#include "core/objet/MetaClasse.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "data/sql/StructureTable.h"
#include "values/types/ParametresBase.h"

namespace orv {

class TParametresBaseOV : public TParametresBase, public virtual IGestionStructureParam
{
public:
    ORV_META_CLASSE_DECLAREE(TParametresBaseOV, TParametresBase)
    ORV_INTERFACES(TParametresBase, IGestionStructureParam)

    bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) override;
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) override;
    int32_t NombreEnregistrements() override;

protected:
    // The method number of a change kept in the block only: backed up and stored, no command.
    static constexpr int32_t cSansCommande = -1;

    // A setter's protocol for one field: nothing when AChamp already equals AValeur (answers
    // false); otherwise Modifier stores AValeur in AChamp, the command carrying what AParametres()
    // builds. Answers true when the field changed.
    template <class T, class FParametres>
    bool ModifierChamp(T& AChamp, const T& AValeur, int32_t AIdentifiantMethode, FParametres&& AParametres)
    {
        if (AChamp == AValeur)
            return false;
        Modifier(AIdentifiantMethode, [&] { AChamp = AValeur; }, AParametres);
        return true;
    }

    // The same, the command carrying the value alone, unnamed.
    template <class T>
    bool ModifierChamp(T& AChamp, const T& AValeur, int32_t AIdentifiantMethode)
    {
        return ModifierChamp(AChamp, AValeur, AIdentifiantMethode,
                             [&] { return QList<IPtr<ICustomParametre>>{ParametreValeur(AValeur)}; });
    }

    // The protocol without the comparison, for the changes that are not one field or that every
    // call makes: backs the block up for the open transactions (its rollback copy gives the
    // former values back), stores with AStocker() and, unless the change is handled locally or
    // AIdentifiantMethode is cSansCommande, sends the command with the parameters AParametres()
    // builds (built only then); AForcerEcriture writes it even when the base defers its writes.
    template <class FStocker, class FParametres>
    void Modifier(int32_t AIdentifiantMethode, FStocker&& AStocker, FParametres&& AParametres,
                  bool AForcerEcriture = false)
    {
        CheckInitTransaction();
        AStocker();
        if (AIdentifiantMethode != cSansCommande && !GestionLocale())
            NetModifier(AIdentifiantMethode, AParametres(), AForcerEcriture);
    }

    // One unnamed command parameter of the type of a field.
    static IPtr<ICustomParametre> ParametreValeur(bool AValeur);
    static IPtr<ICustomParametre> ParametreValeur(int32_t AValeur);
    static IPtr<ICustomParametre> ParametreValeur(uint32_t AValeur);
    static IPtr<ICustomParametre> ParametreValeur(const QString& AValeur);
    static IPtr<ICustomParametre> ParametreValeur(TDateTime AValeur);
    static IPtr<ICustomParametre> ParametreValeur(const TypeDomaine& AValeur);

    // Publishes the change of one field to the subscribers of parameter blocks, after
    // modification, under AClef; nothing when the block has no publisher.
    void PublierApresModification(const QString& AClef, void* AValeur);
};

} // namespace orv
