<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MultiLang</name>
    <message>
        <source>100</source>
        <extracomment>OLE 初始化失败。请确保 OLE 库是正确的版本。</extracomment>
        <translation>OLE 初始化失败。请确保 OLE 库是正确的版本。</translation>
    </message>
    <message>
        <source>125</source>
        <extracomment>Customize...</extracomment>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>205</source>
        <extracomment>&amp;Plain</extracomment>
        <translation>简洁(&amp;P)</translation>
    </message>
    <message>
        <source>206</source>
        <extracomment>Office &amp;XP</extracomment>
        <translation>Office &amp;XP</translation>
    </message>
    <message>
        <source>207</source>
        <extracomment>&amp;Desktop</extracomment>
        <translation>桌面(&amp;D)</translation>
    </message>
    <message>
        <source>208</source>
        <extracomment>Office 200&amp;3</extracomment>
        <translation>Office 200&amp;3</translation>
    </message>
    <message>
        <source>209</source>
        <extracomment>Visual Studio 200&amp;5</extracomment>
        <translation>Visual Studio 200&amp;5</translation>
    </message>
    <message>
        <source>210</source>
        <extracomment>Visual Studio 200&amp;8</extracomment>
        <translation>Visual Studio 200&amp;8</translation>
    </message>
    <message>
        <source>215</source>
        <extracomment>Office 2007 &amp;Blue</extracomment>
        <translation>Office 2007 蓝色(&amp;B)</translation>
    </message>
    <message>
        <source>216</source>
        <extracomment>Office 2007 Blac&amp;k</extracomment>
        <translation>Office 2007 黑色(&amp;K)</translation>
    </message>
    <message>
        <source>217</source>
        <extracomment>Office 2007 &amp;Silver</extracomment>
        <translation>Office 2007 银色(&amp;S)</translation>
    </message>
    <message>
        <source>218</source>
        <extracomment>Office 2007 &amp;Aqua</extracomment>
        <translation>Office 2007 水绿色(&amp;A)</translation>
    </message>
    <message>
        <source>219</source>
        <extracomment>&amp;Windows 7</extracomment>
        <translation>&amp;Windows 7</translation>
    </message>
    <message>
        <source>306</source>
        <extracomment>Edit</extracomment>
        <translation>编辑</translation>
    </message>
    <message>
        <source>325</source>
        <extracomment>:/artwork/explanation-325-en.svg</extracomment>
        <translation>:/artwork/explanation-325-chn.svg</translation>
    </message>
    <message>
        <source>500</source>
        <extracomment>Varnel Anti-Snoring Pillow Data Monitor Tool - v1.8.1</extracomment>
        <translation>Varnel 止鼾枕数据监测工具 - v1.8.1</translation>
    </message>
    <message>
        <source>501</source>
        <extracomment>START</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>502</source>
        <extracomment>Recording Schedule</extracomment>
        <translation>录制计划</translation>
    </message>
    <message>
        <source>503</source>
        <extracomment>START Time</extracomment>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>504</source>
        <extracomment>START Date</extracomment>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>505</source>
        <extracomment>END Time(Per day)</extracomment>
        <translation>结束时间(每天)</translation>
    </message>
    <message>
        <source>506</source>
        <extracomment>END Date</extracomment>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>507</source>
        <extracomment>REMARKS</extracomment>
        <translation>备注</translation>
    </message>
    <message>
        <source>508</source>
        <extracomment>LIVE ACTION MONITOR</extracomment>
        <translation>实时动作监测</translation>
    </message>
    <message>
        <source>509</source>
        <extracomment>LIVE SNORING MONITOR</extracomment>
        <translation>实时鼾声监测</translation>
    </message>
    <message>
        <source>510</source>
        <extracomment>Heavy snoring</extracomment>
        <translation>重度打鼾</translation>
    </message>
    <message>
        <source>511</source>
        <extracomment>Significant snoring</extracomment>
        <translation>明显打鼾</translation>
    </message>
    <message>
        <source>512</source>
        <extracomment>Moderate to significant snoring</extracomment>
        <translation>中度至明显打鼾</translation>
    </message>
    <message>
        <source>513</source>
        <extracomment>Moderate snoring</extracomment>
        <translation>中度打鼾</translation>
    </message>
    <message>
        <source>514</source>
        <extracomment>Light snoring</extracomment>
        <translation>轻度打鼾</translation>
    </message>
    <message>
        <source>515</source>
        <extracomment>No snoring</extracomment>
        <translation>无鼾声</translation>
    </message>
    <message>
        <source>516</source>
        <extracomment>LIVE SENSOR MONITOR</extracomment>
        <translation>实时传感器监测</translation>
    </message>
    <message>
        <source>517</source>
        <extracomment>Data Analysis</extracomment>
        <translation>数据分析</translation>
    </message>
    <message>
        <source>518</source>
        <extracomment>USB connection is not established ,recording can not be launched</extracomment>
        <translation>USB 连接未建立，无法开始录制</translation>
    </message>
    <message>
        <source>519</source>
        <extracomment>Recording</extracomment>
        <translation>录制</translation>
    </message>
    <message>
        <source>520</source>
        <extracomment>Remaining Recording Time</extracomment>
        <translation>剩余录制时间</translation>
    </message>
    <message>
        <source>521</source>
        <extracomment>Time left until START Recording</extracomment>
        <translation>距离开始录制还有</translation>
    </message>
    <message>
        <source>522</source>
        <extracomment>STOP</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>523</source>
        <extracomment>USB connection is failed at time</extracomment>
        <translation>USB 连接失败，时间</translation>
    </message>
    <message>
        <source>524</source>
        <extracomment>The scheduled end date shall not be ealier than the start date,please check the filled date before launching the schedule!</extracomment>
        <translation>计划结束日期不能早于开始日期，请在启动计划前检查所填日期！</translation>
    </message>
    <message>
        <source>525</source>
        <extracomment>The scheduled date expires and the schedule will never happen, please check the filled date before launching the schedule!</extracomment>
        <translation>计划日期已过期，计划将不会执行，请在启动计划前检查所填日期！</translation>
    </message>
    <message>
        <source>526</source>
        <extracomment>No recording file is associated, please input file firstly!</extracomment>
        <translation>未关联录制文件，请先输入文件！</translation>
    </message>
    <message>
        <source>527</source>
        <extracomment>Varnel Anti-Snoring Pillow Data Analysis Tool - v1.8.1</extracomment>
        <translation>Varnel 止鼾枕数据分析工具 - v1.8.1</translation>
    </message>
    <message>
        <source>528</source>
        <extracomment>Snoring</extracomment>
        <translation>鼾声</translation>
    </message>
    <message>
        <source>529</source>
        <extracomment>Level</extracomment>
        <translation>等级</translation>
    </message>
    <message>
        <source>530</source>
        <extracomment>Head</extracomment>
        <translation>头部</translation>
    </message>
    <message>
        <source>531</source>
        <extracomment>Position</extracomment>
        <translation>位置</translation>
    </message>
    <message>
        <source>532</source>
        <extracomment>Pillow</extracomment>
        <translation>枕头</translation>
    </message>
    <message>
        <source>533</source>
        <extracomment>Action</extracomment>
        <translation>动作</translation>
    </message>
    <message>
        <source>535</source>
        <extracomment>Night Recording Selection</extracomment>
        <translation>夜间记录选择</translation>
    </message>
    <message>
        <source>536</source>
        <extracomment>End Time(next)</extracomment>
        <translation>结束时间(次日)</translation>
    </message>
    <message>
        <source>537</source>
        <extracomment>Total Actual Snoring Time</extracomment>
        <translation>实际打鼾总时间</translation>
    </message>
    <message>
        <source>538</source>
        <extracomment>Total Pillow Action Time</extracomment>
        <translation>枕头动作总时间</translation>
    </message>
    <message>
        <source>541</source>
        <extracomment>Effectiveness</extracomment>
        <translation>有效率</translation>
    </message>
    <message>
        <source>543</source>
        <extracomment>Print</extracomment>
        <translation>打印</translation>
    </message>
    <message>
        <source>544</source>
        <extracomment>Back</extracomment>
        <translation>返回</translation>
    </message>
    <message>
        <source>545</source>
        <extracomment>Explanation</extracomment>
        <translation>说明</translation>
    </message>
    <message>
        <source>546</source>
        <extracomment>OK</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>547</source>
        <extracomment>Information</extracomment>
        <translation>信息</translation>
    </message>
    <message>
        <source>548</source>
        <extracomment>recording quit</extracomment>
        <translation>录制已退出</translation>
    </message>
    <message>
        <source>550</source>
        <extracomment>&amp;File</extracomment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>551</source>
        <extracomment>&amp;Open...	Ctrl+O</extracomment>
        <translation>打开(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>552</source>
        <extracomment>&amp;Print...	Ctrl+P</extracomment>
        <translation>打印(&amp;P)...	Ctrl+P</translation>
    </message>
    <message>
        <source>553</source>
        <extracomment>Print Pre&amp;view</extracomment>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>554</source>
        <extracomment>P&amp;rint Setup...</extracomment>
        <translation>打印设置(&amp;R)...</translation>
    </message>
    <message>
        <source>555</source>
        <extracomment>E&amp;xit</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>556</source>
        <extracomment>%1 - nights: %2</extracomment>
        <translation>%1 - 夜晚数：%2</translation>
    </message>
    <message>
        <source>557</source>
        <extracomment>&amp;View</extracomment>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>558</source>
        <extracomment>&amp;Look</extracomment>
        <translation>外观(&amp;L)</translation>
    </message>
    <message>
        <source>559</source>
        <extracomment>&amp;Help</extracomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>560</source>
        <extracomment>Cu&amp;t	Ctrl+X</extracomment>
        <translation>剪切(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>561</source>
        <extracomment>&amp;Copy	Ctrl+C</extracomment>
        <translation>复制(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>562</source>
        <extracomment>&amp;Paste	Ctrl+V</extracomment>
        <translation>粘贴(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>563</source>
        <extracomment>&amp;About Dormivo...</extracomment>
        <translation>关于 Dormivo(&amp;A)...</translation>
    </message>
    <message>
        <source>570</source>
        <extracomment>&amp;Nights overview...	Ctrl+N</extracomment>
        <translation>夜晚总览(&amp;N)...	Ctrl+N</translation>
    </message>
    <message>
        <source>571</source>
        <extracomment>Nights overview - %1</extracomment>
        <translation>夜晚总览 - %1</translation>
    </message>
    <message>
        <source>572</source>
        <extracomment>Total actual snoring time (min)</extracomment>
        <translation>实际打鼾总时间（分钟）</translation>
    </message>
    <message>
        <source>573</source>
        <extracomment>Total pillow action time (min)</extracomment>
        <translation>枕头动作总时间（分钟）</translation>
    </message>
    <message>
        <source>574</source>
        <extracomment>Effectiveness (%)</extracomment>
        <translation>有效率（%）</translation>
    </message>
    <message>
        <source>575</source>
        <extracomment>No figures (NA)</extracomment>
        <translation>无数据（NA）</translation>
    </message>
    <message>
        <source>576</source>
        <extracomment>%1
Range: %2 - %3
TAS: %4
TPA: %5
Effectiveness: %6</extracomment>
        <translation>%1
范围：%2 - %3
TAS：%4
TPA：%5
有效率：%6</translation>
    </message>
    <message>
        <source>577</source>
        <extracomment>Nights read: %1...</extracomment>
        <translation>已读取 %1 个夜晚...</translation>
    </message>
    <message>
        <source>578</source>
        <extracomment>Cancelled; nights read: %1</extracomment>
        <translation>已取消：已读取 %1 个夜晚</translation>
    </message>
    <message>
        <source>579</source>
        <extracomment>Cancel</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>590</source>
        <extracomment>The recording changed since its nights were listed: they were read again.</extracomment>
        <translation>自列出夜晚以来记录文件已更改：已重新读取。</translation>
    </message>
    <message>
        <source>600</source>
        <extracomment>&amp;Statistics...	Ctrl+T</extracomment>
        <translation>统计(&amp;S)...	Ctrl+T</translation>
    </message>
    <message>
        <source>601</source>
        <extracomment>Statistics - %1</extracomment>
        <translation>统计 - %1</translation>
    </message>
    <message>
        <source>602</source>
        <extracomment>Last night</extracomment>
        <translation>最后一晚</translation>
    </message>
    <message>
        <source>603</source>
        <extracomment>Last 7 days</extracomment>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>604</source>
        <extracomment>Last 30 days</extracomment>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <source>605</source>
        <extracomment>Last 90 days</extracomment>
        <translation>最近 90 天</translation>
    </message>
    <message>
        <source>606</source>
        <extracomment>Last 365 days</extracomment>
        <translation>最近 365 天</translation>
    </message>
    <message>
        <source>607</source>
        <extracomment>All nights</extracomment>
        <translation>全部夜晚</translation>
    </message>
    <message>
        <source>608</source>
        <extracomment>&amp;From:</extracomment>
        <translation>从(&amp;F)：</translation>
    </message>
    <message>
        <source>609</source>
        <extracomment>&amp;To:</extracomment>
        <translation>到(&amp;T)：</translation>
    </message>
    <message>
        <source>610</source>
        <extracomment>C&amp;opy</extracomment>
        <translation>复制(&amp;O)</translation>
    </message>
    <message>
        <source>611</source>
        <extracomment>Nights</extracomment>
        <translation>夜晚数</translation>
    </message>
    <message>
        <source>612</source>
        <extracomment>Dates</extracomment>
        <translation>日期数</translation>
    </message>
    <message>
        <source>613</source>
        <extracomment>Nights with figures</extracomment>
        <translation>有数据的夜晚数</translation>
    </message>
    <message>
        <source>614</source>
        <extracomment>Time on the pillow</extracomment>
        <translation>枕上时间</translation>
    </message>
    <message>
        <source>615</source>
        <extracomment>Time on the pillow per date (mean)</extracomment>
        <translation>每个日期的平均枕上时间</translation>
    </message>
    <message>
        <source>616</source>
        <extracomment>Snoring time</extracomment>
        <translation>打鼾时间</translation>
    </message>
    <message>
        <source>617</source>
        <extracomment>Snoring per hour on the pillow</extracomment>
        <translation>枕上每小时打鼾时间</translation>
    </message>
    <message>
        <source>618</source>
        <extracomment>Effectiveness (mean)</extracomment>
        <translation>有效率（平均）</translation>
    </message>
    <message>
        <source>619</source>
        <extracomment>Effectiveness (median)</extracomment>
        <translation>有效率（中位数）</translation>
    </message>
    <message>
        <source>620</source>
        <extracomment>Longest snoring run</extracomment>
        <translation>最长连续打鼾</translation>
    </message>
    <message>
        <source>621</source>
        <extracomment>%1: share of time on the pillow</extracomment>
        <translation>%1：占枕上时间的比例</translation>
    </message>
    <message>
        <source>622</source>
        <extracomment>%1: snoring per hour</extracomment>
        <translation>%1：每小时打鼾时间</translation>
    </message>
    <message>
        <source>623</source>
        <extracomment>Right third</extracomment>
        <translation>右侧三分之一</translation>
    </message>
    <message>
        <source>624</source>
        <extracomment>Middle third</extracomment>
        <translation>中间三分之一</translation>
    </message>
    <message>
        <source>625</source>
        <extracomment>Left third</extracomment>
        <translation>左侧三分之一</translation>
    </message>
    <message>
        <source>626</source>
        <extracomment>right third</extracomment>
        <translation>右侧三分之一</translation>
    </message>
    <message>
        <source>627</source>
        <extracomment>middle third</extracomment>
        <translation>中间三分之一</translation>
    </message>
    <message>
        <source>628</source>
        <extracomment>left third</extracomment>
        <translation>左侧三分之一</translation>
    </message>
    <message>
        <source>629</source>
        <extracomment>%1 min/h</extracomment>
        <translation>%1 分钟/小时</translation>
    </message>
    <message>
        <source>630</source>
        <extracomment>%1 (n = %2)</extracomment>
        <translation>%1（n = %2）</translation>
    </message>
    <message>
        <source>631</source>
        <extracomment>Nights with “%1”: snoring per hour</extracomment>
        <translation>有“%1”的夜晚：每小时打鼾时间</translation>
    </message>
    <message>
        <source>632</source>
        <extracomment>Nights without “%1”: snoring per hour</extracomment>
        <translation>无“%1”的夜晚：每小时打鼾时间</translation>
    </message>
    <message>
        <source>633</source>
        <extracomment>Nights with “%1”: effectiveness</extracomment>
        <translation>有“%1”的夜晚：有效率</translation>
    </message>
    <message>
        <source>634</source>
        <extracomment>Nights without “%1”: effectiveness</extracomment>
        <translation>无“%1”的夜晚：有效率</translation>
    </message>
    <message>
        <source>635</source>
        <extracomment>%1: snoring per hour on the %2: %3, on the %4: %5.</extracomment>
        <translation>%1：头部在%2时每小时打鼾 %3，在%4时 %5。</translation>
    </message>
    <message>
        <source>636</source>
        <extracomment>%1: snoring per hour on nights with “%2”: %3 (n = %4), without: %5 (n = %6).</extracomment>
        <translation>%1：有“%2”的夜晚每小时打鼾 %3（n = %4），无此标签的夜晚 %5（n = %6）。</translation>
    </message>
    <message>
        <source>637</source>
        <extracomment>%1: no figure stands out from the others of its kind.</extracomment>
        <translation>%1：没有哪项数值明显不同于同类数值。</translation>
    </message>
    <message>
        <source>638</source>
        <extracomment>%1: no night lies in this period.</extracomment>
        <translation>%1：此期间内没有夜晚。</translation>
    </message>
    <message>
        <source>639</source>
        <extracomment>Chosen range</extracomment>
        <translation>所选日期范围</translation>
    </message>
    <message>
        <source>640</source>
        <extracomment>&amp;Events of this night	Ctrl+E</extracomment>
        <translation>本晚事件(&amp;E)	Ctrl+E</translation>
    </message>
    <message>
        <source>641</source>
        <extracomment>&amp;Journal...	Ctrl+J</extracomment>
        <translation>睡眠日志(&amp;J)...	Ctrl+J</translation>
    </message>
    <message>
        <source>642</source>
        <extracomment>Events of this night - %1</extracomment>
        <translation>本晚事件 - %1</translation>
    </message>
    <message>
        <source>643</source>
        <extracomment>Snoring episodes: %1, together %2, longest %3.  Actions followed by quiet: %4 of %5.</extracomment>
        <translation>打鼾片段：%1 次，共 %2，最长 %3。动作后打鼾停止：%4 / %5。</translation>
    </message>
    <message>
        <source>644</source>
        <extracomment>&amp;Snoring episodes</extracomment>
        <translation>打鼾片段(&amp;S)</translation>
    </message>
    <message>
        <source>645</source>
        <extracomment>&amp;Pillow actions</extracomment>
        <translation>枕头动作(&amp;P)</translation>
    </message>
    <message>
        <source>646</source>
        <extracomment>&amp;Link gaps</extracomment>
        <translation>连接中断(&amp;L)</translation>
    </message>
    <message>
        <source>647</source>
        <extracomment>S&amp;ort by:</extracomment>
        <translation>排序方式(&amp;O)：</translation>
    </message>
    <message>
        <source>648</source>
        <extracomment>Time</extracomment>
        <translation>时间</translation>
    </message>
    <message>
        <source>649</source>
        <extracomment>Duration, longest first</extracomment>
        <translation>时长，最长在前</translation>
    </message>
    <message>
        <source>650</source>
        <extracomment>Event</extracomment>
        <translation>事件</translation>
    </message>
    <message>
        <source>651</source>
        <extracomment>Start</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>652</source>
        <extracomment>End</extracomment>
        <translation>结束</translation>
    </message>
    <message>
        <source>653</source>
        <extracomment>Duration</extracomment>
        <translation>时长</translation>
    </message>
    <message>
        <source>654</source>
        <extracomment>Peak level / state</extracomment>
        <translation>最高等级 / 状态</translation>
    </message>
    <message>
        <source>655</source>
        <extracomment>Snoring stopped</extracomment>
        <translation>打鼾停止</translation>
    </message>
    <message>
        <source>656</source>
        <extracomment>Snoring episode</extracomment>
        <translation>打鼾片段</translation>
    </message>
    <message>
        <source>657</source>
        <extracomment>Pillow action</extracomment>
        <translation>枕头动作</translation>
    </message>
    <message>
        <source>658</source>
        <extracomment>Link gap</extracomment>
        <translation>连接中断</translation>
    </message>
    <message>
        <source>659</source>
        <extracomment>yes</extracomment>
        <translation>是</translation>
    </message>
    <message>
        <source>660</source>
        <extracomment>no</extracomment>
        <translation>否</translation>
    </message>
    <message>
        <source>661</source>
        <extracomment>Select on the &amp;chart</extracomment>
        <translation>在图表中选择(&amp;C)</translation>
    </message>
    <message>
        <source>662</source>
        <extracomment>&amp;Journal...</extracomment>
        <translation>睡眠日志(&amp;J)...</translation>
    </message>
    <message>
        <source>663</source>
        <extracomment>Journal: %1</extracomment>
        <translation>日志：%1</translation>
    </message>
    <message>
        <source>664</source>
        <extracomment>No journal entry for this night.</extracomment>
        <translation>本晚没有日志记录。</translation>
    </message>
    <message>
        <source>665</source>
        <extracomment>Journal - %1</extracomment>
        <translation>睡眠日志 - %1</translation>
    </message>
    <message>
        <source>666</source>
        <extracomment>Tags</extracomment>
        <translation>标签</translation>
    </message>
    <message>
        <source>667</source>
        <extracomment>Alcohol</extracomment>
        <translation>饮酒</translation>
    </message>
    <message>
        <source>668</source>
        <extracomment>Late meal</extracomment>
        <translation>晚餐过晚</translation>
    </message>
    <message>
        <source>669</source>
        <extracomment>Congestion</extracomment>
        <translation>鼻塞</translation>
    </message>
    <message>
        <source>670</source>
        <extracomment>Medication</extracomment>
        <translation>用药</translation>
    </message>
    <message>
        <source>671</source>
        <extracomment>Exercise</extracomment>
        <translation>运动</translation>
    </message>
    <message>
        <source>672</source>
        <extracomment>Stress</extracomment>
        <translation>压力</translation>
    </message>
    <message>
        <source>673</source>
        <extracomment>Other position aids</extracomment>
        <translation>其他体位辅助</translation>
    </message>
    <message>
        <source>674</source>
        <extracomment>&amp;Own tag:</extracomment>
        <translation>自定义标签(&amp;O)：</translation>
    </message>
    <message>
        <source>675</source>
        <extracomment>&amp;Add</extracomment>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>676</source>
        <extracomment>&amp;Note:</extracomment>
        <translation>备注(&amp;N)：</translation>
    </message>
    <message>
        <source>677</source>
        <extracomment>The journal %1 could not be written: %2

What you typed is kept; press OK again once the journal can be written.</extracomment>
        <translation>无法写入睡眠日志 %1：%2

已输入的内容仍然保留；待日志可以写入后，请再次按“确定”。</translation>
    </message>
    <message>
        <source>780</source>
        <extracomment>Night chart</extracomment>
        <translation>夜间图表</translation>
    </message>
    <message>
        <source>781</source>
        <extracomment>Night %1, range %2 to %3: total actual snoring time %4, total pillow action time %5, effectiveness %6</extracomment>
        <translation>夜晚 %1，范围 %2 至 %3：实际打鼾总时间 %4，枕头动作总时间 %5，有效率 %6</translation>
    </message>
    <message>
        <source>782</source>
        <extracomment>The .gnf file recordings are appended to; Data Analysis reads it</extracomment>
        <translation>追加记录的 .gnf 文件；数据分析读取此文件</translation>
    </message>
    <message>
        <source>783</source>
        <extracomment>Opens a dialog to choose the recording file</extracomment>
        <translation>打开对话框以选择记录文件</translation>
    </message>
    <message>
        <source>784</source>
        <extracomment>No longer found, removed from the recent files: %1</extracomment>
        <translation>已找不到，已从最近的文件中删除：%1</translation>
    </message>
    <message>
        <source>800</source>
        <extracomment>Recording is not started: %1 can not be opened (%2), nor can the default file %3 (%4).</extracomment>
        <translation>未开始录制：无法打开 %1（%2），也无法打开默认文件 %3（%4）。</translation>
    </message>
    <message>
        <source>801</source>
        <extracomment>Recording is not started: %1 can not be opened (%2).</extracomment>
        <translation>未开始录制：无法打开 %1（%2）。</translation>
    </message>
    <message>
        <source>802</source>
        <extracomment>permission denied</extracomment>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>803</source>
        <extracomment>the folder does not exist</extracomment>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>804</source>
        <extracomment>the disk is full</extracomment>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>805</source>
        <extracomment>The schedule is cancelled.</extracomment>
        <translation>录制计划已取消。</translation>
    </message>
    <message>
        <source>806</source>
        <extracomment>The pillow's port %1 was refused: join the %2 group and log in again.</extracomment>
        <translation>枕头的端口 %1 拒绝访问：请加入 %2 组并重新登录。</translation>
    </message>
    <message>
        <source>807</source>
        <extracomment>Permission to open %1 was refused. Add the user to the %2 group (sudo usermod -aG %2 $USER), then log out and in again.</extracomment>
        <translation>打开 %1 的权限被拒绝。请将用户加入 %2 组（sudo usermod -aG %2 $USER），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>808</source>
        <extracomment>Free software under GPL-3.0-or-later</extracomment>
        <translation>自由软件，按 GPL-3.0-or-later 授权</translation>
    </message>
    <message>
        <source>830</source>
        <extracomment>Bucket %1: empty, past the end of the night</extracomment>
        <translation>时段 %1：空，已超出夜晚结束</translation>
    </message>
    <message>
        <source>831</source>
        <extracomment>%1  Bucket %2: pillow link lost, no data</extracomment>
        <translation>%1  时段 %2：枕头连接中断，无数据</translation>
    </message>
    <message>
        <source>832</source>
        <extracomment>%1  Bucket %2: snoring level %3, sensor cells %4, pillow action %5</extracomment>
        <translation>%1  时段 %2：打鼾等级 %3，传感器单元 %4，枕头动作 %5</translation>
    </message>
    <message>
        <source>833</source>
        <extracomment>none</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>834</source>
        <extracomment>USB connection lamp</extracomment>
        <translation>USB 连接指示灯</translation>
    </message>
    <message>
        <source>835</source>
        <extracomment>Grey: the pillow is not connected</extracomment>
        <translation>灰色：枕头未连接</translation>
    </message>
    <message>
        <source>836</source>
        <extracomment>Green: the pillow is connected and sends data</extracomment>
        <translation>绿色：枕头已连接并在发送数据</translation>
    </message>
    <message>
        <source>837</source>
        <extracomment>Yellow: waiting for the scheduled START Time</extracomment>
        <translation>黄色：等待计划的开始时间</translation>
    </message>
    <message>
        <source>838</source>
        <extracomment>Sensor cell %1</extracomment>
        <translation>传感器单元 %1</translation>
    </message>
    <message>
        <source>839</source>
        <extracomment>The head rests on this cell</extracomment>
        <translation>头部压在此单元上</translation>
    </message>
    <message>
        <source>840</source>
        <extracomment>Free</extracomment>
        <translation>空闲</translation>
    </message>
    <message>
        <source>841</source>
        <extracomment>Snoring level row: %1</extracomment>
        <translation>打鼾等级行：%1</translation>
    </message>
    <message>
        <source>842</source>
        <extracomment>Reached by the snoring level</extracomment>
        <translation>打鼾等级已达到</translation>
    </message>
    <message>
        <source>843</source>
        <extracomment>Not reached</extracomment>
        <translation>未达到</translation>
    </message>
    <message>
        <source>844</source>
        <extracomment>Pillow action picture</extracomment>
        <translation>枕头动作图</translation>
    </message>
    <message>
        <source>845</source>
        <extracomment>The head at rest</extracomment>
        <translation>头部静止</translation>
    </message>
    <message>
        <source>846</source>
        <extracomment>The pillow acts, seen from behind</extracomment>
        <translation>枕头正在动作（后视图）</translation>
    </message>
    <message>
        <source>847</source>
        <extracomment>The pillow acts, seen from the side</extracomment>
        <translation>枕头正在动作（侧视图）</translation>
    </message>
    <message>
        <source>848</source>
        <extracomment>Recording file</extracomment>
        <translation>记录文件</translation>
    </message>
    <message>
        <source>849</source>
        <extracomment>Choose the recording file</extracomment>
        <translation>选择记录文件</translation>
    </message>
    <message>
        <source>700</source>
        <extracomment>&amp;Period:</extracomment>
        <translation>时间段(&amp;P):</translation>
    </message>
    <message>
        <source>705</source>
        <extracomment>Chosen dates</extracomment>
        <translation>选定日期</translation>
    </message>
    <message>
        <source>708</source>
        <extracomment>&amp;Bars:</extracomment>
        <translation>柱形(&amp;B):</translation>
    </message>
    <message>
        <source>709</source>
        <extracomment>Per night</extracomment>
        <translation>每晚</translation>
    </message>
    <message>
        <source>710</source>
        <extracomment>Per week</extracomment>
        <translation>每周</translation>
    </message>
    <message>
        <source>711</source>
        <extracomment>Per month</extracomment>
        <translation>每月</translation>
    </message>
    <message>
        <source>712</source>
        <extracomment>Snoring per hour on the pillow, 7-night average (min/h)</extracomment>
        <translation>枕上每小时打鼾，7 晚平均（分钟/小时）</translation>
    </message>
    <message>
        <source>713</source>
        <extracomment>Effectiveness, 7-night average (%)</extracomment>
        <translation>有效率，7 晚平均（%）</translation>
    </message>
    <message>
        <source>714</source>
        <extracomment>Snoring per hour on the pillow (min/h)</extracomment>
        <translation>枕上每小时打鼾（分钟/小时）</translation>
    </message>
    <message>
        <source>715</source>
        <extracomment>Journal tags</extracomment>
        <translation>日志标签</translation>
    </message>
    <message>
        <source>716</source>
        <extracomment>min</extracomment>
        <translation>分钟</translation>
    </message>
    <message>
        <source>717</source>
        <extracomment>% | min/h</extracomment>
        <translation>% | 分钟/小时</translation>
    </message>
    <message>
        <source>718</source>
        <extracomment>%1: %2 night(s); on the pillow %3; snoring %4 (%5); TAS %6; TPA %7; effectiveness %8</extracomment>
        <translation>%1：%2 晚；枕上 %3；打鼾 %4（%5）；TAS %6；TPA %7；有效率 %8</translation>
    </message>
    <message>
        <source>719</source>
        <extracomment>7-night average: %1, effectiveness %2</extracomment>
        <translation>7 晚平均：%1，有效率 %2</translation>
    </message>
    <message>
        <source>720</source>
        <extracomment>Tags: %1</extracomment>
        <translation>标签：%1</translation>
    </message>
    <message>
        <source>721</source>
        <extracomment>Night %1 of %2: %3</extracomment>
        <translation>第 %1 晚，共 %2 晚：%3</translation>
    </message>
    <message>
        <source>722</source>
        <extracomment>No night lies in this period.</extracomment>
        <translation>此时间段内没有夜晚。</translation>
    </message>
    <message>
        <source>723</source>
        <extracomment>Week of %1</extracomment>
        <translation>%1 起的一周</translation>
    </message>
    <message>
        <source>724</source>
        <extracomment>Left and right choose a night, up and down a night of the same bar, Enter opens it on the analysis page; + and - zoom, the wheel zooms, dragging pans.</extracomment>
        <translation>左右键选择夜晚，上下键选择同一柱形中的夜晚，回车键在分析页面打开该夜晚；+ 和 - 缩放，滚轮缩放，拖动平移。</translation>
    </message>
    <message>
        <source>725</source>
        <extracomment>Zoom &amp;in</extracomment>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>726</source>
        <extracomment>Zoom &amp;out</extracomment>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>727</source>
        <extracomment>Effectiveness, mean (%)</extracomment>
        <translation>有效率，平均值（%）</translation>
    </message>
    <message>
        <source>730</source>
        <extracomment>&amp;Export report...</extracomment>
        <translation>导出报告(&amp;E)...</translation>
    </message>
    <message>
        <source>731</source>
        <extracomment>Export &amp;CSV...</extracomment>
        <translation>导出 CSV(&amp;C)...</translation>
    </message>
    <message>
        <source>732</source>
        <extracomment>Export report</extracomment>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>734</source>
        <extracomment>Add each &amp;night's page as Print prints it</extracomment>
        <translation>附加每晚的打印页(&amp;N)</translation>
    </message>
    <message>
        <source>735</source>
        <extracomment>PDF files (*.pdf)</extracomment>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>736</source>
        <extracomment>CSV files (*.csv)</extracomment>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>737</source>
        <extracomment>%1 could not be written: %2</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>738</source>
        <extracomment>Writing the report: page %1...</extracomment>
        <translation>正在写入报告：第 %1 页...</translation>
    </message>
    <message>
        <source>739</source>
        <extracomment>Written: %1</extracomment>
        <translation>已写入：%1</translation>
    </message>
    <message>
        <source>745</source>
        <extracomment>Nights report</extracomment>
        <translation>夜晚报告</translation>
    </message>
    <message>
        <source>746</source>
        <extracomment>Recording:</extracomment>
        <translation>记录文件：</translation>
    </message>
    <message>
        <source>747</source>
        <extracomment>Remark:</extracomment>
        <translation>备注：</translation>
    </message>
    <message>
        <source>748</source>
        <extracomment>Period:</extracomment>
        <translation>时间段：</translation>
    </message>
    <message>
        <source>749</source>
        <extracomment>%1 to %2</extracomment>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>750</source>
        <extracomment>Printed:</extracomment>
        <translation>打印日期：</translation>
    </message>
    <message>
        <source>751</source>
        <extracomment>Statistics of the period</extracomment>
        <translation>时间段统计</translation>
    </message>
    <message>
        <source>752</source>
        <extracomment>The nights of the period</extracomment>
        <translation>时间段内的夜晚</translation>
    </message>
    <message>
        <source>753</source>
        <extracomment>Every night of the period</extracomment>
        <translation>时间段内每晚</translation>
    </message>
    <message>
        <source>754</source>
        <extracomment>Night</extracomment>
        <translation>夜晚</translation>
    </message>
    <message>
        <source>755</source>
        <extracomment>On the pillow</extracomment>
        <translation>枕上时间</translation>
    </message>
    <message>
        <source>756</source>
        <extracomment>Snoring</extracomment>
        <translation>打鼾</translation>
    </message>
    <message>
        <source>757</source>
        <extracomment>min/h</extracomment>
        <translation>分钟/小时</translation>
    </message>
    <message>
        <source>758</source>
        <extracomment>TAS</extracomment>
        <translation>TAS</translation>
    </message>
    <message>
        <source>759</source>
        <extracomment>TPA</extracomment>
        <translation>TPA</translation>
    </message>
    <message>
        <source>761</source>
        <extracomment>NA because</extracomment>
        <translation>NA 原因</translation>
    </message>
    <message>
        <source>763</source>
        <extracomment>Page %1 of %2</extracomment>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>764</source>
        <extracomment>%1 night(s) on %2 date(s)</extracomment>
        <translation>%2 天中的 %1 晚</translation>
    </message>
    <message>
        <source>765</source>
        <extracomment>no snoring the pillow answered</extracomment>
        <translation>没有枕头回应的打鼾</translation>
    </message>
</context>
</TS>
