/*
 * Declares a plain value object whose properties can be read, written and watched from QML or
 * through Qt's property system. Each property is backed by one member, one getter, one setter and
 * one change signal, so adding a property means extending all of these and the constructor.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// One entry of the task list's navigation history: what was shown and with which filters.
class HistoryObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectionUID READ selectionUID WRITE setSelectionUID NOTIFY selectionUIDChanged)
    Q_PROPERTY(int loadflag READ loadflag WRITE setLoadflag NOTIFY loadflagChanged)
    Q_PROPERTY(int aidfilterPreset READ aidfilterPreset WRITE setAidfilterPreset NOTIFY aidfilterPresetChanged)
    Q_PROPERTY(int order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QDateTime start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(QDateTime end READ end WRITE setEnd NOTIFY endChanged)
    Q_PROPERTY(int durationStart READ durationStart WRITE setDurationStart NOTIFY durationStartChanged)
    Q_PROPERTY(int durationEnd READ durationEnd WRITE setDurationEnd NOTIFY durationEndChanged)

public:
    // There is no constructor without arguments, so an entry is created in C++ with all its values
    // known. A parent, when given, deletes the entry along with itself.
    HistoryObject(const QString &selectionUID, int loadflag, int aidfilterPreset, int order,
                  const QDateTime &start, const QDateTime &end, int durationStart, int durationEnd,
                  QObject *parent = nullptr);

    QString selectionUID() const;
    void setSelectionUID(const QString &selectionUID);

    int loadflag() const;
    void setLoadflag(int loadflag);

    int aidfilterPreset() const;
    void setAidfilterPreset(int aidfilterPreset);

    int order() const;
    void setOrder(int order);

    QDateTime start() const;
    void setStart(const QDateTime &start);

    QDateTime end() const;
    void setEnd(const QDateTime &end);

    int durationStart() const;
    void setDurationStart(int durationStart);

    int durationEnd() const;
    void setDurationEnd(int durationEnd);

signals:
    // The signals carry no value; a receiver calls the matching getter, which already returns the
    // new one.
    void selectionUIDChanged();
    void loadflagChanged();
    void aidfilterPresetChanged();
    void orderChanged();
    void startChanged();
    void endChanged();
    void durationStartChanged();
    void durationEndChanged();

private:
    QString m_selectionUID;
    // The integers have no default here and rely on the constructor's initializer list; one added
    // without an entry there would start with an indeterminate value.
    int m_loadflag;
    int m_aidfilterPreset;
    int m_order;
    QDateTime m_start;
    QDateTime m_end;
    int m_durationStart;
    int m_durationEnd;
};
