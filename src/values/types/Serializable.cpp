#include "values/types/Serializable.h"

#include "core/serialisation/TypeInfo.h"
#include "platform/rtl/Possede.h"

namespace orv {

// --- published properties ---------------------------------------------------------------------

TProprietePubliee::TProprietePubliee(TClasse AClasseParente)
    : FClasseParente(AClasseParente), FClasse(MetaClasseDe<TObject>())
{
}

TProprietePubliee::TProprietePubliee(TClasse AClasseParente, const QString& ALibelle, const QString& ANomDuType,
                                     TTypeKind AType, TClasse AClasse, bool AStockee)
    : FClasseParente(AClasseParente), FLibelle(ALibelle), FNomDuType(ANomDuType.toUpper()),
      FType(AType), FClasse(AType == TTypeKind::tkClass && AClasse ? AClasse : MetaClasseDe<TObject>()),
      FStockee(AStockee)
{
}

TProprietePubliee::TProprietePubliee(TClasse AClasseParente, const TInfoProprietePubliee& I)
    : TProprietePubliee(AClasseParente, I.Nom, I.NomDuType, I.Type, I.Classe, I.Stockee)
{
}

TProprietePubliee::~TProprietePubliee() = default;

bool TProprietePubliee::GetTraceActive()
{
    if (!FDelegueTracable)
        FDelegueTracable = Creer<TCustomTracable>();
    return FDelegueTracable->GetTraceActive();
}

void TProprietePubliee::SetTraceActive(bool AValeur)
{
    if (!FDelegueTracable)
        FDelegueTracable = Creer<TCustomTracable>();
    FDelegueTracable->SetTraceActive(AValeur);
}

QString TProprietePubliee::TracerAttributs(TCustomTraceur* T)
{
    T = TCustomMethodes::TraceurOuDefaut(T);
    QString r = T->TracerAttribut(QStringLiteral("Libelle"), FLibelle);
    r += T->TracerAttribut(QStringLiteral("NomDuType"), FNomDuType);
    r += T->TracerAttribut(QStringLiteral("Type"), NomTypeKind(FType));
    if (FType == TTypeKind::tkClass && FClasse)
        r += T->TracerAttribut(QStringLiteral("Classe"), FClasse->Nom());
    return r;
}

QString TProprietePubliee::TracerElements(bool, TCustomTraceur*)
{
    return QString();
}

QString TProprietePubliee::Tracer(bool AComplet, TCustomTraceur* T)
{
    if (!GetTraceActive())
        return QString();
    T = TCustomMethodes::TraceurOuDefaut(T);
    QString r = T->TracerDebutParagraphe(QStringLiteral("classe"), QStringLiteral("TProprietePubliee"));
    T->SetIndentation(T->Indentation() + 1);
    r += TracerAttributs(T);
    r += TracerElements(AComplet, T);
    T->SetIndentation(T->Indentation() - 1);
    r += T->TracerFinParagraphe(QStringLiteral("classe"));
    return r;
}

QString TProprietePubliee::TraceDebug()
{
    return GetTraceActive() ? Tracer(false, nullptr) : QString();
}

QString TProprietePubliee::TraceDebug(TProprietePubliee* AProp)
{
    return AProp ? AProp->TraceDebug() : QStringLiteral("NULL");
}

TListeProprietesPubliees::TListeProprietesPubliees(TClasse AClasse, const QList<TInfoProprietePubliee>& AProprietes)
    : FClasseParente(AClasse)
{
    int32_t i = 0;
    for (const TInfoProprietePubliee& p : AProprietes) {
        while (p.Numero > i) {
            AjouterProprieteVide();
            ++i;
        }
        FListe.emplace_back(Creer<TProprietePubliee>(AClasse, p));
        ++i;
    }
}

int32_t TListeProprietesPubliees::AjouterProprieteVide()
{
    FListe.emplace_back(Creer<TProprietePubliee>(FClasseParente));
    return Nombre() - 1;
}

// --- instantiator lists -----------------------------------------------------------------------

QList<IPtr<ICustomParametre>> TInstanciateurParametres::CreerParametres()
{
    QList<IPtr<ICustomParametre>> parametres;
    parametres.reserve(FClasses.size());
    for (qsizetype i = 0; i < FClasses.size(); ++i) {
        IPtr<TInstanciateurParametre> instanciateur(CreerPartage<TInstanciateurParametre>(FClasses.at(i)));
        parametres.append(instanciateur->InstancierParametre(FNoms.at(i)));
    }
    return parametres;
}

void TInstanciateurParametres::AjouterInstanciateur(const QString& ANom, IInstanciateurParametre* AInstanciateur)
{
    auto* instanciateur = dynamic_cast<TCustomInstanciateur*>(AInstanciateur);
    if (!instanciateur)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    FNoms.append(ANom);
    FClasses.append(instanciateur->Classe());
}

// --- TSerializable ----------------------------------------------------------------------------

TSerializable::~TSerializable() = default;

void TSerializable::DeclarerMetaInfoParametres()
{
    TParametreCardinal::DeclarerMetaInfoClasse();
    TParametreInteger::DeclarerMetaInfoClasse();
    TParametreInt64::DeclarerMetaInfoClasse();
    TParametreBooleen::DeclarerMetaInfoClasse();
    TParametreSingle::DeclarerMetaInfoClasse();
    TParametreReal::DeclarerMetaInfoClasse();
    TParametreDuree::DeclarerMetaInfoClasse();
    TParametreString::DeclarerMetaInfoClasse();
    TParametreDateTime::DeclarerMetaInfoClasse();
    TParametreObject::DeclarerMetaInfoClasse();
    TParametreInterface::DeclarerMetaInfoClasse();
}

void TSerializable::DeclarerParametres(TClasse AClasse, const QList<TInfoProprietePubliee>& AProprietes,
                                       IInstanciateurParametres* AInstanciateur)
{
    TListeProprietesPubliees liste(AClasse, AProprietes);
    for (int32_t i = 0; i < liste.Nombre(); ++i) {
        TProprietePubliee* p = liste.Propriete(i);
        IPtr<IAvecClasseParametre> lien;
        if (p->FType == TTypeKind::tkClass) {
            for (IPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::DeclarerMetaInfoClasse(p->FClasse); mi && !lien;
                 mi = mi->GetMetaInfoClasseMere())
                lien = Supports<IAvecClasseParametre>(mi);
        } else {
            const QString nom = p->FType == TTypeKind::tkInterface ? QStringLiteral("IINTERFACE") : p->FNomDuType;
            if (!nom.isEmpty())
                lien = Supports<IAvecClasseParametre>(TSingletonMetaInfo::GetMetaInfoParNom(nom));
        }
        IPtr<IInstanciateurParametre> instanciateur;
        if (lien)
            instanciateur = Supports<IInstanciateurParametre>(lien->GetMetaInfoClasseParametre());
        if (!instanciateur)
            throw EInvalidOperation(
                QStringLiteral("Les méta-informations de nom \"%1\" sont incomplètes ou manquantes.").arg(p->FNomDuType));
        AInstanciateur->AjouterInstanciateur(p->FLibelle, instanciateur.get());
    }
}

IPtr<IMetaInfoClasse> TSerializable::DeclarerMetaInfoClasseSerializable(TClasse AClasse,
                                                                        const QList<TInfoProprietePubliee>& AProprietes)
{
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> entree = TObjetSerialisable::DeclarerMetaInfoClasse(AClasse);
    if (!entree || Supports<IInstanciateurParametres>(entree))
        return entree;
    DeclarerMetaInfoParametres();
    // Built aside and attached only once complete: a failed declaration leaves nothing behind.
    Possede<TInstanciateurParametres> liste(Creer<TInstanciateurParametres>());
    DeclarerParametres(AClasse, AProprietes, liste.get());
    AttacherExtension(entree.get(), IInstanciateurParametres::IID, Partager(std::move(liste)));
    return entree;
}

void TSerializable::AfterConstruction()
{
    TObjetSerialisable::AfterConstruction();
    // A failure here goes out through Creer, which frees the object: nobody has received it.
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> entree = TSingletonMetaInfo::GetMetaInfoClasse(&ClassType());
    IPtr<IInstanciateurParametres> inst = Supports<IInstanciateurParametres>(entree);
    if (!inst) // the properties are walked only while the class has no list yet
        inst = Supports<IInstanciateurParametres>(DeclarerMetaInfoClasseSerializable(&ClassType(), ProprietesPubliees()));
    if (inst)
        FParametres = inst->CreerParametres();
}

TCustomParametre* TSerializable::Parametre(int32_t N) const
{
    if (N < 0 || N >= FParametres.size())
        throw ERangeError(QStringLiteral("Numéro de paramètre hors limites : %1").arg(N));
    return FParametres.at(N) ? FParametres.at(N)->GetObjetParametre() : nullptr;
}

template <class P>
P* TSerializable::ParametreDe(int32_t N) const
{
    auto* p = dynamic_cast<P*>(Parametre(N));
    if (!p)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    return p;
}

uint32_t TSerializable::GetValeurParametreCardinal(int32_t N) const { return ParametreDe<TParametreCardinal>(N)->GetValeur(); }
void TSerializable::SetValeurParametreCardinal(int32_t N, uint32_t V) { ParametreDe<TParametreCardinal>(N)->SetValeur(V); }
int32_t TSerializable::GetValeurParametreInteger(int32_t N) const { return ParametreDe<TParametreInteger>(N)->GetValeur(); }
void TSerializable::SetValeurParametreInteger(int32_t N, int32_t V) { ParametreDe<TParametreInteger>(N)->SetValeur(V); }
int64_t TSerializable::GetValeurParametreInt64(int32_t N) const { return ParametreDe<TParametreInt64>(N)->GetValeur(); }
void TSerializable::SetValeurParametreInt64(int32_t N, int64_t V) { ParametreDe<TParametreInt64>(N)->SetValeur(V); }
bool TSerializable::GetValeurParametreBooleen(int32_t N) const { return ParametreDe<TParametreBooleen>(N)->GetValeur(); }
void TSerializable::SetValeurParametreBooleen(int32_t N, bool V) { ParametreDe<TParametreBooleen>(N)->SetValeur(V); }
float TSerializable::GetValeurParametreSingle(int32_t N) const { return ParametreDe<TParametreSingle>(N)->GetValeur(); }
void TSerializable::SetValeurParametreSingle(int32_t N, float V) { ParametreDe<TParametreSingle>(N)->SetValeur(V); }
double TSerializable::GetValeurParametreReal(int32_t N) const { return ParametreDe<TParametreReal>(N)->GetValeur(); }
void TSerializable::SetValeurParametreReal(int32_t N, double V) { ParametreDe<TParametreReal>(N)->SetValeur(V); }
TypeDuree TSerializable::GetValeurParametreDuree(int32_t N) const { return ParametreDe<TParametreDuree>(N)->GetValeur(); }
void TSerializable::SetValeurParametreDuree(int32_t N, const TypeDuree& V) { ParametreDe<TParametreDuree>(N)->SetValeur(V); }
QString TSerializable::GetValeurParametreString(int32_t N) const { return ParametreDe<TParametreString>(N)->GetValeur(); }
void TSerializable::SetValeurParametreString(int32_t N, const QString& V) { ParametreDe<TParametreString>(N)->SetValeur(V); }
TDateTime TSerializable::GetValeurParametreDateTime(int32_t N) const { return ParametreDe<TParametreDateTime>(N)->GetValeur(); }
void TSerializable::SetValeurParametreDateTime(int32_t N, TDateTime V) { ParametreDe<TParametreDateTime>(N)->SetValeur(V); }
TObject* TSerializable::GetValeurParametreObject(int32_t N) const { return ParametreDe<TParametreObject>(N)->GetValeur(); }
void TSerializable::SetValeurParametreObject(int32_t N, TObject* V) { ParametreDe<TParametreObject>(N)->SetValeur(V); }
IPtr<IInterface> TSerializable::GetValeurParametreInterface(int32_t N) const { return ParametreDe<TParametreInterface>(N)->GetValeur(); }
void TSerializable::SetValeurParametreInterface(int32_t N, const IPtr<IInterface>& V) { ParametreDe<TParametreInterface>(N)->SetValeur(V); }

void TSerializable::SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    TObjetSerialisable::SerialiserTout(F, AFormat);
    for (const IPtr<ICustomParametre>& p : std::as_const(FParametres))
        AFormat->SerialiserInterface(p.get(), F);
}

void TSerializable::DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    TObjetSerialisable::DeserialiserTout(F, AFormat);
    for (const IPtr<ICustomParametre>& p : std::as_const(FParametres))
        AFormat->DeserialiserInterface(p.get(), F);
}

bool TSerializable::GetTraceActive()
{
    if (!FDelegueTracable)
        FDelegueTracable = Creer<TCustomTracable>();
    return FDelegueTracable->GetTraceActive();
}

void TSerializable::SetTraceActive(bool AValeur)
{
    if (!FDelegueTracable)
        FDelegueTracable = Creer<TCustomTracable>();
    FDelegueTracable->SetTraceActive(AValeur);
}

QString TSerializable::TracerAttributs(TCustomTraceur*)
{
    return QString();
}

QString TSerializable::TracerElements(bool AComplet, TCustomTraceur* T)
{
    QString r;
    for (const IPtr<ICustomParametre>& p : std::as_const(FParametres))
        if (p)
            r += p->GetObjetParametre()->Tracer(AComplet, T);
    return r;
}

QString TSerializable::Tracer(bool AComplet, TCustomTraceur* T)
{
    if (!GetTraceActive())
        return QString();
    T = TCustomMethodes::TraceurOuDefaut(T);
    QString r = T->TracerDebutParagraphe(QStringLiteral("classe"), ClassType().Nom());
    T->SetIndentation(T->Indentation() + 1);
    r += TracerAttributs(T);
    r += TracerElements(AComplet, T);
    T->SetIndentation(T->Indentation() - 1);
    r += T->TracerFinParagraphe(QStringLiteral("classe"));
    return r;
}

QString TSerializable::TraceDebug()
{
    return GetTraceActive() ? Tracer(false, nullptr) : QString();
}

// The meta-classes of the classes of Serializable.h, made here once.
ORV_META_CLASSE_DEFINIE(TSerializable, TObjetSerialisable)

} // namespace orv
