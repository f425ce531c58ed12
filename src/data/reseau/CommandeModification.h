#pragma once
// TCommandeModification: a change of one data item of a base (a stored table or a parameter
// block), as the notification that carries it. Committed commands are appended to the commands
// section of the base file, replayed when the base is read, and handed to the notifier.
//
// In the commands section a command is named by the two-letter alias of its class ("MA" for
// article commands, "MP" for parameter commands): a concrete command class declares the pair
// once, at start-up, and the base-file formatter writes the alias instead of the class name and
// reads the class back from it.
//
//   class TMaCommande : public TCommandeModification { ... };
//   TCommandeModification::DeclarerCommande(MetaClasseDe<TMaCommande>(), MetaInfoAliasCommandeArticle().get());
//   IPtr<IAvecAliasCommande> a = Supports<IAvecAliasCommande>(TSingletonMetaInfo::GetMetaInfoClasse(...));
//
// The commands-file form of this class is the data item's name (a string); subclasses write
// their content after it. Reading resolves the name through the formatter's serialisation
// context (the base registers its data items there by name).

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/MetaInfo.h"
#include "core/objet/MetaInfoTypes.h"
#include "data/donnees/NetDonnee.h"
#include "data/reseau/OrdreReseau.h"

namespace orv {

struct ICommandeModification : virtual IInterface
{
    ORV_INTERFACE("{95EC139C-9C47-4EE7-B5EA-D108B419A72D}")
};

// On the meta-information of a command class: the meta-information of its alias.
struct IAvecAliasCommande : virtual IInterface
{
    ORV_INTERFACE("{F820CAB7-61CB-4359-88EE-9530DA93E395}")
    virtual void DonnerAlias(IPtr<IMetaInfo>& AMetaInfo) = 0;
};

// On the meta-information of an alias: the meta-information of its command class.
struct IAliasCommande : virtual IInterface
{
    ORV_INTERFACE("{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}")
    virtual void DonnerCommande(IPtr<IMetaInfo>& AMetaInfo) = 0;
};

// The fixed registry entries of the modification commands (MetaInfoTypes.h).
inline constexpr TGUID GuidAliasCommandeArticle = GuidMetaInfoModifArticle;
inline constexpr TGUID GuidAliasCommandeParametre = GuidMetaInfoModifParametres;

// The registry entries of the aliases "MA" (article commands) and "MP" (parameter commands).
IPtr<IMetaInfo> MetaInfoAliasCommandeArticle();
IPtr<IMetaInfo> MetaInfoAliasCommandeParametre();

class TCommandeModification : public TNotificationReseau,
                              public virtual IFSFichierCommandes,
                              public virtual IFSFichierCommandesPlusFormat,
                              public virtual IFSFichierCommandesAvantArticleNetXiSerialise,
                              public virtual ICommandeModification
{
public:
    ORV_META_CLASSE_DECLAREE(TCommandeModification, TNotificationReseau)
    // The bare command a reader fills.
    TCommandeModification() : TNotificationReseau(TConstructeurVirtuel{}) {}
    // A notification (its party is the notification party, AInterlocuteur is not used) changing
    // ANetDonnee.
    TCommandeModification(TCustomNetDonnee* ANetDonnee, TInterlocuteur* AInterlocuteur);
    ORV_INTERFACES(TNotificationReseau, IFSFichierCommandes, IFSFichierCommandesPlusFormat,
                   IFSFichierCommandesAvantArticleNetXiSerialise, ICommandeModification)

    // Gives the command to its data item; the data item's error is the result.
    void Traiter(IPtr<IResultat>& AResultat) override;
    // The request part of an order, then the data item's name.
    void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    // The commands-file form: the data item's name; subclasses add their content.
    void SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // The older form: a string and a Boolean, both ignored, then the data item.
    void DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // The oldest form: a Boolean, ignored, then the data item.
    void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                                TypeClasseFormatSerialisation AFormat) override;

    // The meta-information of the alias of the command's class.
    virtual void DonnerMetaInfoAlias(IPtr<IMetaInfo>& AMetaInfo) = 0;

    // Declares a command class once: its registry entry (with its instantiators) and the mutual
    // link with its alias's entry (IAvecAliasCommande on the class, IAliasCommande on the alias).
    // A class declared already keeps its link.
    static IPtr<IMetaInfoClasse> DeclarerCommande(TClasse AClasse, IMetaInfo* AAlias);

    TCustomNetDonnee* NetDonnee() const { return FNetDonnee; }

protected:
    // Reads a data item's name and takes the data item registered under it in the formatter's
    // context; the context's lookup failure goes on, an object that is no data item raises
    // EInvalidCast.
    void LireNetDonnee(IFormatter* AFormatter);

    TCustomNetDonnee* FNetDonnee = nullptr;
};

} // namespace orv
