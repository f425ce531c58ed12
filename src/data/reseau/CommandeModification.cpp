/*
 * Carries out a change on one data item, moves it through the request and commands-file formats,
 * and pairs command classes with their aliases in the registry. Processing passes the command to
 * the data item, whose error, if there is one, becomes the result. Each reading form first
 * consumes whatever its format puts before the name, and then they all meet in LireNetDonnee,
 * which turns the name into an object through the formatter's context. Writing and reading must
 * therefore keep the same field order, and a context must be set on the formatter before a command
 * is read.
 */
#include "data/reseau/CommandeModification.h"

#include "core/objet/MetaInfoTypes.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/ReferencementMutuel.h"
#include "data/reseau/Messages.h"
#include "values/types/Parametre.h"

namespace orv {

namespace {

// The extension on a command class's entry: its alias's entry, through the link of the alias.
class TExtensionAvecAliasCommande : public TObjetInterfacable, public virtual IAvecAliasCommande
{
public:
    explicit TExtensionAvecAliasCommande(ILienInterfaces* ALienAlias) : FLienAlias(ALienAlias) {}
    ORV_INTERFACES(TObjetInterfacable, IAvecAliasCommande)
    void DonnerAlias(IPtr<IMetaInfo>& AMetaInfo) override
    {
        // The link is followed at each call, so the extension keeps no direct pointer to the
        // alias's entry. What the link yields is a plain IInterface, hence the query for
        // IMetaInfo.
        IPtr<IInterface> source;
        FLienAlias->GetSource(source);
        AMetaInfo = Supports<IMetaInfo>(source);
    }

private:
    IPtr<ILienInterfaces> FLienAlias;
};

// The extension on an alias's entry: its command class's entry.
class TExtensionAliasCommande : public TObjetInterfacable, public virtual IAliasCommande
{
public:
    explicit TExtensionAliasCommande(ILienInterfaces* ALienClasse) : FLienClasse(ALienClasse) {}
    ORV_INTERFACES(TObjetInterfacable, IAliasCommande)
    void DonnerCommande(IPtr<IMetaInfo>& AMetaInfo) override
    {
        IPtr<IInterface> source;
        FLienClasse->GetSource(source);
        AMetaInfo = Supports<IMetaInfo>(source);
    }

private:
    IPtr<ILienInterfaces> FLienClasse;
};

} // namespace

IPtr<IMetaInfo> MetaInfoAliasCommandeArticle()
{
    return DeclarerMetaInfoFixe(GuidAliasCommandeArticle);
}

IPtr<IMetaInfo> MetaInfoAliasCommandeParametre()
{
    return DeclarerMetaInfoFixe(GuidAliasCommandeParametre);
}

TCommandeModification::TCommandeModification(TCustomNetDonnee* ANetDonnee, TInterlocuteur*) : FNetDonnee(ANetDonnee) {}

void TCommandeModification::Traiter(IPtr<IResultat>& AResultat)
{
    // The result is cleared first so that a value left by an earlier call cannot pass for this
    // one's. A null error from the data item leaves it empty, which means success.
    AResultat = nullptr;
    if (!FNetDonnee) {
        AResultat = CreerPartage<TErreur>(reseau::MsgCommandeSansDonnee());
        return;
    }
    IPtr<IErreur> erreur = FNetDonnee->TraiterCommandeModification(this);
    AResultat = erreur;
}

void TCommandeModification::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TNotificationReseau::SerialiserRequete(AFormatter, AFormat);
    // The name follows the inherited part, and DeserialiserRequete reads in that same order.
    // Without a data item an empty string is still written, so the field keeps its place in the
    // stream.
    AFormatter->WriteString(FNetDonnee ? FNetDonnee->NomDonnee() : QString());
}

void TCommandeModification::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TNotificationReseau::DeserialiserRequete(AFormatter, AFormat);
    LireNetDonnee(AFormatter);
}

void TCommandeModification::SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    AFormatter->WriteString(FNetDonnee ? FNetDonnee->NomDonnee() : QString());
}

void TCommandeModification::DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    LireNetDonnee(AFormatter);
}

void TCommandeModification::DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    QString ignoree;
    bool ignore = false;
    // Both values are read only to move the formatter up to the name. For "ignoré", true, "COURS",
    // the first two are dropped and LireNetDonnee receives "COURS".
    AFormatter->ReadString(ignoree);
    AFormatter->ReadBool(ignore);
    LireNetDonnee(AFormatter);
}

void TCommandeModification::DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                                                   TypeClasseFormatSerialisation)
{
    bool ignore = false;
    AFormatter->ReadBool(ignore);
    LireNetDonnee(AFormatter);
}

void TCommandeModification::LireNetDonnee(IFormatter* AFormatter)
{
    QString nom;
    // A negative return from ReadString means the read failed, so no lookup is tried with an
    // unread name.
    if (AFormatter->ReadString(nom) < 0)
        throw TCustomFormatter::CreerErreurLecture();
    IPtr<IContexteSerialisation> contexte = AFormatter->GetContexte();
    if (!contexte)
        throw EInvalidOperation(reseau::MsgContexteAbsent().arg(nom));
    auto* donnee = dynamic_cast<TCustomNetDonnee*>(contexte->GetObjetConnu(nom));
    if (!donnee)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    // Assigned last, after every check: a read that throws leaves the previous data item in place.
    // The pointer is borrowed from the context, not owned.
    FNetDonnee = donnee;
}

IPtr<IMetaInfoClasse> TCommandeModification::DeclarerCommande(TClasse AClasse, IMetaInfo* AAlias)
{
    // The lock is taken before the entry is looked up and held until both extensions are attached,
    // so the test for an existing link and the attachment form one step.
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> entree = TSingletonMetaInfo::DeclarerMetaInfoClasse(AClasse);
    // A null entry is returned as it is. Without an alias the class is still registered, but
    // unlinked. For a class already linked, a different alias passed here is ignored.
    if (!entree || !AAlias || Supports<IAvecAliasCommande>(entree))
        return entree;
    IPtr<TReferencementMutuelDInterfaces> hub = CreerPartage<TReferencementMutuelDInterfaces>();
    // Each link is named after the interface its source will carry: lienClasse leads to the
    // command class's entry, lienAlias to the alias's.
    IPtr<ILienInterfaces> lienClasse = hub->GetLien(IAvecAliasCommande::IID);
    IPtr<ILienInterfaces> lienAlias = hub->GetLien(IAliasCommande::IID);
    lienClasse->SetSource(static_cast<IInterface*>(entree.get()));
    lienAlias->SetSource(static_cast<IInterface*>(AAlias));
    // The links are crossed on purpose: the class's entry receives the link to the alias, and the
    // alias's entry the link to the class. Swapped, each entry would answer with itself.
    AttacherExtension(entree.get(), IAvecAliasCommande::IID, CreerPartage<TExtensionAvecAliasCommande>(lienAlias.get()));
    AttacherExtension(AAlias, IAliasCommande::IID, CreerPartage<TExtensionAliasCommande>(lienClasse.get()));
    return entree;
}

// The meta-classes of the classes of CommandeModification.h, made here once.
ORV_META_CLASSE_DEFINIE(TCommandeModification, TNotificationReseau)

} // namespace orv
