#pragma once
// TResultatOperationTableau: the collector of the outcomes of an operation over an array of
// articles. While the operation runs (IEditionResultatOperationTableau) it counts successes,
// keeps the numbers of the articles that failed or were cancelled and each article's own
// result as a child; at the end it is the operation's result (IResultatOperationTableau),
// which the caller asks for the failed and cancelled articles.
//
//   IPtr<IEditionResultatOperationTableau> e = CreerPartage<TResultatOperationTableau>();
//   e->SetTableXi(table);
//   for (uint32_t n : articles)
//       try { traiter(n); e->AjouterSucces(n); }
//       catch (Exception& x) { if (!e->TraiterException(x, n, option)) throw; }
//   IPtr<IResultat> r;
//   e->DonnerResultat(r, option);     // nothing when all went through (unless asked)
//
// On the wire the articles travel as idents, so that they survive between two copies of a base.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Resultat.h"
#include "platform/rtl/Exception.h"
#include "values/conteneurs/ListeCardinal.h"
#include "values/conteneurs/TableArticlesXi.h"

#include <cstdint>
#include <vector>

namespace orv {

enum class TypeOptionOperationTableau : uint8_t {
    // The first article in error stops the operation: the collector is raised.
    OOT_AnnulerSiErreur,
    // Errors are recorded and the operation goes on.
    OOT_ContinuerSiErreur,
    // As above, and the collector is the operation's result even when nothing went wrong.
    OOT_ContinuerSiErreurRetourSucces
};

struct IEditionResultatOperationTableau : virtual IInterface
{
    ORV_INTERFACE("{FB5F824E-473C-45BC-8232-07B779DB1D13}")
    // Records an article that raised; answers true (unless it raises the collector).
    virtual bool TraiterException(Exception& E, uint32_t ANumero, TypeOptionOperationTableau AOption) = 0;
    // Records an article's result (none: a success); true when the article counts as a success.
    virtual bool TraiterResultat(IResultat* AResultat, uint32_t ANumero, TypeOptionOperationTableau AOption) = 0;
    virtual bool DonnerResultat(IPtr<IResultat>& AResultat, TypeOptionOperationTableau AOption) = 0;
    virtual void AjouterSucces(uint32_t ANumero) = 0;
    virtual void AjouterEchec(uint32_t ANumero) = 0;
    virtual void AjouterAnnulation(uint32_t ANumero) = 0;
    virtual void Add(IResultat* AResultat) = 0;
    virtual void SetTableXi(ITableArticlesXi* ATable) = 0;
};

struct IResultatOperationTableau : virtual IResultat
{
    ORV_INTERFACE("{936599E3-72BD-4AD9-BECD-C4E00036497F}")
    virtual int32_t NombreSucces() = 0;
    virtual std::vector<uint32_t> Echecs() = 0;
    virtual std::vector<uint32_t> Annulations() = 0;
    virtual int32_t NombreEchecs() = 0;
};

class TResultatOperationTableau : public TResultat,
                                  public virtual IEditionResultatOperationTableau,
                                  public virtual IResultatOperationTableau
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatOperationTableau, TResultat)
    TResultatOperationTableau() = default;
    ORV_INTERFACES(TResultat, IEditionResultatOperationTableau, IResultatOperationTableau)

    // IEditionResultatOperationTableau
    bool TraiterException(Exception& E, uint32_t ANumero, TypeOptionOperationTableau AOption) override;
    bool TraiterResultat(IResultat* AResultat, uint32_t ANumero, TypeOptionOperationTableau AOption) override;
    bool DonnerResultat(IPtr<IResultat>& AResultat, TypeOptionOperationTableau AOption) override;
    void AjouterSucces(uint32_t ANumero) override;
    void AjouterEchec(uint32_t ANumero) override;
    void AjouterAnnulation(uint32_t ANumero) override;
    void Add(IResultat* AResultat) override { TResultat::Add(AResultat); }
    void SetTableXi(ITableArticlesXi* ATable) override { FTableXi = ATable; }

    // IResultatOperationTableau
    int32_t NombreSucces() override { return FNombreSucces; }
    std::vector<uint32_t> Echecs() override { return FEchecs.CopierVersTableau(); }
    std::vector<uint32_t> Annulations() override { return FAnnulations.CopierVersTableau(); }
    int32_t NombreEchecs() override { return FEchecs.Count(); }

    // An error when some article failed (the children are not consulted).
    bool GetEstUneErreur() override;
    // A cancellation when nothing succeeded, something was cancelled, and every failure was a
    // cancellation too.
    bool GetEstAnnulation() override;

    // After the results' own form: the table's data name, the count of successes, then each
    // list as its count followed by the idents of its articles.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    ITableArticlesXi* TableXi() const { return FTableXi; }

private:
    int32_t FNombreSucces = 0;
    ListeCardinal FEchecs;
    ListeCardinal FAnnulations;
    ITableArticlesXi* FTableXi = nullptr; // not owned
};

} // namespace orv
