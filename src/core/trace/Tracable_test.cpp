/*
 * Checks the text that traceable objects produce, by comparing what a tracer wrote to memory with
 * what the call returned. Small test classes supply an attribute, child objects, a template name
 * and a delegated interface. Together they cover nesting and indentation, the default tracer, the
 * off switch, and objects that trace through another object or not at all.
 */
#include "core/trace/Tracable.h"
#include "platform/rtl/Possede.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {
namespace {

// The tracer's stream must be a QBuffer: for any other device the cast gives null.
QByteArray Contenu(const TCustomTraceur& t)
{
    return qobject_cast<QBuffer*>(t.Stream())->data();
}

class TCoursEssai : public TCustomTracable
{
public:
    explicit TCoursEssai(QString ANom) : FNom(std::move(ANom)) {}

    // Plain pointers, not owned: each child must stay alive while its parent is traced.
    std::vector<TCoursEssai*> enfants;

    QString TracerAttributs(TCustomTraceur* ATraceur) override
    {
        return ATraceur->TracerAttribut("Nom", FNom);
    }
    QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override
    {
        QString r;
        if (AComplet)
            for (TCoursEssai* e : enfants)
                r += e->Tracer(AComplet, ATraceur);
        return r;
    }

private:
    QString FNom;
};

template <class T>
class TModele : public TCustomTracable
{
};

// Answers ITracable through a delegate it owns, as published properties do.
class TDelegant : public TObjetInterfacable
{
public:
    TDelegant() = default;
    Possede<TCoursEssai> delegue{Creer<TCoursEssai>("delegue")};

    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override
    {
        // The class does not derive from ITracable, so a dynamic_cast to it fails and this query
        // is the only way to the delegate.
        if (AIID == ITracable::IID)
            return delegue->QueryInterface(AIID, AObjet) == S_OK;
        return TObjetInterfacable::TrouverInterface(AIID, AObjet);
    }
};

TEST(TracableTest, NestedObjectsWithATextTracer)
{
    Possede<TCoursEssai> parent(Creer<TCoursEssai>("p"));
    Possede<TCoursEssai> enfant(Creer<TCoursEssai>("e"));
    parent->enfants.push_back(enfant.get());

    TTraceurTexte t;
    const QString r = parent->Tracer(true, &t);
    // The text tracer adds one level when a paragraph opens and Tracer adds another, so with two
    // spaces a level each nested object moves four to the right. The child's name stands at 4 and
    // its attribute at 8.
    const QByteArray attendu = "TCoursEssai\r\n"
                               "    Nom = p\r\n"
                               "    TCoursEssai\r\n"
                               "        Nom = e\r\n";
    EXPECT_EQ(Contenu(t), attendu);
    EXPECT_EQ(r.toUtf8(), attendu);
    EXPECT_EQ(t.Indentation(), 0);

    // Not complete: the elements are left out.
    t.Effacer();
    parent->Tracer(false, &t);
    EXPECT_EQ(Contenu(t), "TCoursEssai\r\n    Nom = p\r\n");
}

TEST(TracableTest, WithoutTracerTheDefaultOneIsUsed)
{
    Possede<TCoursEssai> c(Creer<TCoursEssai>("defaut"));
    TCustomTraceur* d = TTraceurParDefaut::Traceur();
    // The default tracer is shared by the whole program, so text left by earlier traces has to go
    // before the content is compared.
    d->Effacer();
    EXPECT_EQ(c->Tracer(false, nullptr), "TCoursEssai\r\n  Nom = defaut\r\n");
    EXPECT_EQ(Contenu(*d), "TCoursEssai\r\n  Nom = defaut\r\n");
}

TEST(TracableTest, SwitchedOffObjectTracesNothing)
{
    Possede<TCoursEssai> c(Creer<TCoursEssai>("x"));
    EXPECT_TRUE(c->GetTraceActive());
    c->SetTraceActive(false);
    TTraceurTexte t;
    EXPECT_EQ(c->Tracer(true, &t), "");
    EXPECT_EQ(TCustomTracable::TraceInstance(c.get(), true, &t), "");
    EXPECT_EQ(Contenu(t), "");
    // The line counter shows that no line was even formatted, not just that the buffer is empty.
    EXPECT_EQ(t.LigneCourante(), 0);
}

TEST(TracableTest, TraceInstanceOfAnyObject)
{
    TTraceurTexte t;
    TObject simple;
    EXPECT_FALSE(TCustomTracable::IsTracable(&simple));
    EXPECT_FALSE(TCustomTracable::IsTracable(nullptr));
    EXPECT_EQ(TCustomTracable::TraceInstance(&simple, true, &t), "");
    EXPECT_EQ(TCustomTracable::TraceInstance(nullptr, true, &t), "");

    Possede<TDelegant> d(Creer<TDelegant>());
    EXPECT_TRUE(TCustomTracable::IsTracable(d.get()));
    // The paragraph bears the delegate's class name, because it is the delegate's Tracer that
    // runs.
    EXPECT_EQ(TCustomTracable::TraceInstance(d.get(), false, &t),
              "TCoursEssai\r\n    Nom = delegue\r\n");
}

TEST(TracableTest, ClassNamesLeaveNamespacesOut)
{
    Possede<TCoursEssai> c(Creer<TCoursEssai>("x"));
    // The angle bracket checks that namespace removal leaves the template argument in place.
    Possede<TModele<int>> m(Creer<TModele<int>>());
    TObject o;
    EXPECT_EQ(NomDeClasse(c.get()), "TCoursEssai");
    EXPECT_EQ(NomDeClasse(m.get()), "TModele<int>");
    EXPECT_EQ(NomDeClasse(&o), "TObject");
    EXPECT_EQ(NomDeClasse(nullptr), "");
}

} // namespace
} // namespace orv
