#pragma once
// Key translation. Bases written before version 7.0.0 referred to other rows by their position
// in the referenced table's stored order. While such a base is read, each stored table records,
// for every article it creates, its position in the file and the article number it got; the
// references read afterwards are turned from positions into numbers.
//
// TTranslateurCle keeps, per data item name, an association from source key to destination key
// (storing 0 removes the key). TGestionnaireCleEtrangereALaPosition records the created articles
// and resolves positions for the stored tables (IGestionCleEtrangereALaPosition). Tables are
// named by their class name.
//
//   TGestionnaireCleEtrangereALaPosition g(false);
//   g.NotifierCreationArticle(xiSalles, 7 /*number*/, 3 /*position*/);
//   IPtr<IErreur> e;
//   g.DeserialiserPosition(xiSalles, 3, 0, false, e, netCours, true);   // 7

#include "core/objet/MetaClasse.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Erreur.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/AssociationCardinalCardinal.h"
#include "values/conteneurs/AssociationStringObject.h"

#include <memory>

namespace orv {

class TTranslateurCle : public TAssociationStringObject
{
public:
    TTranslateurCle() : TAssociationStringObject(true, false) {}

    // Sets source -> destination for the data item (the association made when missing); a
    // destination of 0 removes the source key.
    void Ajouter(const QString& ANomDonnee, uint32_t ASource, uint32_t ADestination);
    void Ajouter(TClasse AClasse, uint32_t ASource, uint32_t ADestination);
    void Supprimer(const QString& ANomDonnee, uint32_t ASource);
    // True when the data item has a translation of the source key; ADestination then holds it.
    bool Translater(const QString& ANomDonnee, uint32_t ASource, uint32_t& ADestination) const;
    bool Translater(TClasse AClasse, uint32_t ASource, uint32_t& ADestination) const;
    // The same, replacing the key in place when found.
    bool Translater(const QString& ANomDonnee, uint32_t& ACle) const;
    bool Translater(TClasse AClasse, uint32_t& ACle) const;
    // The destination of the key for the table's class name, 0 when none.
    uint32_t TranslaterNumero(const TObject* AXi, uint32_t ACle) const;

private:
    TAssociationCardinalCardinal* Association(const QString& ANomDonnee) const;
};

struct IGestionCleEtrangereALaPosition : virtual IInterface
{
    ORV_INTERFACE("{4BEF6310-0140-4930-BFB8-1607530DB978}")
    // Records the article number created at that position of the table AXi.
    virtual void NotifierCreationArticle(const TObject* AXi, uint32_t ANumero, uint32_t APosition) = 0;
    // The article number of a position in the referenced table AXiReference. A position not
    // recorded (or 0 when AZeroEstInexistant) is missing: the default number when missing
    // articles are accepted, otherwise 0 with the error "Article inexistant <table> - Position = n"
    // added to AErreur under "Erreur conversion déserialisation <reading table>". A position of
    // 0 that does not count as missing gives 0.
    virtual uint32_t DeserialiserPosition(const TObject* AXiReference, uint32_t APosition, uint32_t ADefaut,
                                          bool AInexistantAccepte, IPtr<IErreur>& AErreur,
                                          const TObject* ATableLecture, bool AZeroEstInexistant) = 0;
};

class TGestionnaireCleEtrangereALaPosition : public TObjetInterfacable, public virtual IGestionCleEtrangereALaPosition
{
public:
    TGestionnaireCleEtrangereALaPosition();
    ~TGestionnaireCleEtrangereALaPosition() override;
    ORV_INTERFACES(TObjetInterfacable, IGestionCleEtrangereALaPosition)

    void NotifierCreationArticle(const TObject* AXi, uint32_t ANumero, uint32_t APosition) override;
    uint32_t DeserialiserPosition(const TObject* AXiReference, uint32_t APosition, uint32_t ADefaut,
                                  bool AInexistantAccepte, IPtr<IErreur>& AErreur, const TObject* ATableLecture,
                                  bool AZeroEstInexistant) override;

    TTranslateurCle& TranslateurCle() { return *FTranslateurCle; }

private:
    Possede<TTranslateurCle> FTranslateurCle;
};

} // namespace orv
