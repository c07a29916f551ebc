// Placeholder, replaced by the real tests of this unit.
#include <QTest>

class Placeholder_tst_leitor_access : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void vazio() {}
};

QTEST_APPLESS_MAIN(Placeholder_tst_leitor_access)
#include "tst_leitor_access.moc"
