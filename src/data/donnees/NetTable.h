#pragma once
// TCustomNetTable: the common base of the stored tables. It keeps the layout of its stored
// article (the net article), the serialiser that converts between an in-memory article and its
// stored form, and its own container of one net article.
//
// A stored layout gives the serialiser (CreerSerialisateurNetArticle, usually through
// ConstruireSerialisateurNetArticle with the stored record's description) and the conversions
// between the two articles (SerialiserNetArticle, DeserialiserNetArticle). Construction completes
// in AfterConstruction (Creer<T>), once the layout's overrides are reachable:
//
//   Possede<TNetSite> t(Creer<TNetSite>(netBase, "SITE", 8, 0, 0, 0));
//   IPtr<IErreur> erreur = t->SerialiserArticle_(&site, t->ConteneurNetArticle(), TypeNetCommande::M, 1);

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/donnees/NetDonnee.h"
#include "data/donnees/SerialisateurNetArticle.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/AssociationStringObject.h"

#include <memory>
#include <vector>

namespace orv {

// The state a stored table keeps across a reload of its base (nothing here).
class TInfoCustomNetTable : public TObject
{
};

class TCustomNetTable : public TCustomNetDonnee
{
public:
    ORV_META_CLASSE_DECLAREE(TCustomNetTable, TCustomNetDonnee)
    TCustomNetTable(TObject* ANetBase, const QString& ANomTable, uint32_t ANoVersion, uint32_t ANoSousVersion,
                    uint32_t ANoRelease, uint32_t ANoSousRelease);
    // Empties the table's container, then frees the containers.
    ~TCustomNetTable() override;

    // The article information, the serialiser and the table's own container (named after the
    // table's class) are made here.
    void AfterConstruction() override;

    virtual void DonnerInfosArticle(TypeInfosArticle& AInfos) { AInfos = TypeInfosArticle{}; }
    virtual void CreerSerialisateurNetArticle(const TypeInfosArticle& AInfos,
                                              IPtr<ISerialisateurParametre>& ASerialisateur) = 0;
    virtual void SauverInfosTable(TInfoCustomNetTable*) {}
    virtual void RestaurerInfosTable(TInfoCustomNetTable*) {}
    // The object that keeps state across a reload; none here, so nothing is kept.
    virtual Possede<TInfoCustomNetTable> CreerInfosTable() { return nullptr; }
    [[nodiscard]] virtual IPtr<IErreur> DeserialiserNetArticle(const void* ANetArticle, void* AXiArticle,
                                                               TypeNetCommande ACommande) = 0;
    [[nodiscard]] virtual IPtr<IErreur> SerialiserNetArticle(const void* AXiArticle, void* ANetArticle,
                                                             uint32_t ANumero, TypeNetCommande ACommande) = 0;
    virtual uint32_t GetNombreArticles() = 0;
    // Told when the base enters or leaves a state (a TypeEtatBase ordinal); nothing here.
    virtual void NotifierEntreeEtatBase(int32_t) {}
    virtual void NotifierSortieEtatBase(int32_t) {}
    virtual void ConfigurationSurCreationBase() {}
    [[nodiscard]] virtual IPtr<IErreur> OuvrirTable() = 0;
    [[nodiscard]] virtual IPtr<IErreur> FermerTable() = 0;
    [[nodiscard]] virtual IPtr<IErreur> FaireApresChargementArticle(const void* ANetBuffer, uint32_t ANumero,
                                                                    void* AArticle)
    {
        return {};
    }

    // A container of one net article under that name, registered in the manager given (the
    // containers of one name share one description, kept by the table).
    TConteneurParametre* CreerConteneurNetArticle(TGestionnaireConteneurs& AGestionnaireConteneur,
                                                  const QString& ANomConteneur);
    void ViderConteneurNetArticle(TConteneurParametre* AConteneur);
    // Clears the container, then writes the in-memory article into it.
    [[nodiscard]] IPtr<IErreur> SerialiserArticle_(const void* AXiArticle, TConteneurParametre* AConteneurNetArticle,
                                                   TypeNetCommande ACommande,
                                                   uint32_t ANumero);
    // Reads the in-memory article from the container's net article.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle_(TConteneurParametre* AConteneurNetArticle, void* AXiArticle,
                                                     TypeNetCommande ACommande);

    // Keeps the table's reload state in AInfos under the table's name (when it has some; AInfos
    // must own its values: it frees the object), and restores it from there.
    void SauverInfos(TAssociationStringObject& AInfos);
    void RestaurerInfos(TAssociationStringObject& AInfos);

    const TypeInfosArticle& InfosArticle() const { return FInfosArticle; }
    ISerialisateurParametre* Serialisateur() const { return FSerialisateur.get(); }
    TConteneurParametre* ConteneurNetArticle() const { return FConteneurNetArticle; }
    TGestionnaireConteneurs& GestionnaireConteneurNetArticle() { return *FGestionnaireConteneurNetArticle; }
    int32_t TailleNetArticle() const { return FSerialisateur ? FSerialisateur->TailleMemoire() : 0; }
    IErreur* Erreur() const { return FErreur.get(); }
    void SetErreur(IErreur* AErreur) { FErreur = AErreur; }

private:
    Possede<TGestionnaireConteneurs> FGestionnaireConteneurNetArticle;
    TypeInfosArticle FInfosArticle;
    IPtr<IErreur> FErreur;
    IPtr<ISerialisateurParametre> FSerialisateur;
    TConteneurParametre* FConteneurNetArticle = nullptr; // owned by the container manager
    // The descriptions under which containers were registered (the manager keys them).
    std::vector<Possede<TInfoParametreServiceInvocable>> FInfosConteneurs;
};

} // namespace orv
